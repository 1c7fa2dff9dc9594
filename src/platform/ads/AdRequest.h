#pragma once
#include <map>
#include <string>

namespace eng {

// What one load asks of the network: extra parameters (such as "npa" = "1", non-personalised)
// and whether the ad is for a child-directed audience. Built anew for every load (AdRequestBuilder).
struct AdRequest {
  std::map<std::string, std::string> extras;
  bool childDirected = false;
};

}  // namespace eng

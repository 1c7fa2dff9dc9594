#pragma once
#include <string>
#include <vector>

namespace eng {

// Settings the network applies to every request: audience tags and the devices that get test ads.
struct RequestConfiguration {
  bool childDirected = false;      // treat every request as child-directed
  bool underAgeOfConsent = false;  // the user is under the age of consent
  std::vector<std::string> testDeviceIds;
};

}  // namespace eng

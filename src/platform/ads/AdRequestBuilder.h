#pragma once
#include <string>

#include "platform/ads/AdRequest.h"

namespace eng {

// Builds an AdRequest a step at a time.
class AdRequestBuilder {
 public:
  AdRequestBuilder& AddExtra(const std::string& key, const std::string& value) {
    request_.extras[key] = value;
    return *this;
  }
  AdRequestBuilder& TagForChildDirectedTreatment(bool on) {
    request_.childDirected = on;
    return *this;
  }
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace eng

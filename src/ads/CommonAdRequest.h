#pragma once
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdRequestBuilder.h"

// Every load asks for non-personalised, child-directed ads; built anew for each load.
inline eng::AdRequest CommonAdRequest() {
  return eng::AdRequestBuilder().AddExtra("npa", "1").TagForChildDirectedTreatment(true).Build();
}

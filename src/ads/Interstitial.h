#pragma once
#include <memory>
#include <string>

namespace eng {
class AdNetwork;
class InterstitialAd;
}  // namespace eng

// The full-screen ad between two steps. Its close starts the next load, so one is ready for the
// next loading screen; a failed load waits for the next request.
class Interstitial : public std::enable_shared_from_this<Interstitial> {
 public:
  Interstitial(eng::AdNetwork& network, std::string interID);

  void RequestInterstitial();
  void ShowInterstitial();
  bool IsInterLoaded() const;

  std::shared_ptr<eng::InterstitialAd> interstitial;
  std::string interID;

 private:
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();

  eng::AdNetwork& network;
};

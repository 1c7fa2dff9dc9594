#pragma once
#include <string>

// The two process-wide values through which a scene asks the loading scene where to go next.
// To move on through the loading screen: set `sceneToLoad`, set `showAdOnLoad` to true if an
// interstitial is wanted on the way (leave it otherwise), then load "LoadingScene".
// Both start at their defaults when the process starts and are never reset after that.
class Constants {
 public:
  Constants() = delete;

  // Name of the scene the loading scene loads when it finishes; empty until first set.
  static std::string sceneToLoad;
  // Whether the next loading scene shows an interstitial; the loading scene clears it every time.
  static bool showAdOnLoad;
};

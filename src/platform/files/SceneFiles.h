#pragma once
#include <string>

namespace eng {

// Whether the files a scene needs are at hand. On the desktop they always are. In the browser only
// the first scenes' files come before the game starts; the page fetches a further scene's (its
// bundles, grouped at build time, for this screen's art set) when first asked, from the cache once
// offline. A bundle the page cannot fetch counts as come: its files stay missing, as on a desktop
// without them.
class SceneFiles {
 public:
  // Starts fetching the scene's files unless they are here or on their way.
  static void request(const std::string& sceneName);
  // How much of the scene's files has come, 0 to 1 (by bytes); 1 once all have.
  static float progress(const std::string& sceneName);
  static bool ready(const std::string& sceneName) { return progress(sceneName) >= 1.f; }
};

}  // namespace eng

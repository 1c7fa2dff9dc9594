#include <emscripten.h>

#include "platform/files/SceneFiles.h"

namespace eng {

namespace {
// The page's fetcher (web/sizzle-page.js) keeps the bundles; without it (a page of someone
// else's) every file counts as here.
EM_JS(void, pageRequestScene, (const char* name), {
  if (Module.sizzleFiles) Module.sizzleFiles.request(UTF8ToString(name));
});
EM_JS(double, pageSceneProgress, (const char* name),
      { return Module.sizzleFiles ? Module.sizzleFiles.progress(UTF8ToString(name)) : 1; });
}  // namespace

void SceneFiles::request(const std::string& sceneName) { pageRequestScene(sceneName.c_str()); }

float SceneFiles::progress(const std::string& sceneName) {
  return static_cast<float>(pageSceneProgress(sceneName.c_str()));
}

}  // namespace eng

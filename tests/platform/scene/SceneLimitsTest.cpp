#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/scene/SceneLoader.h"

namespace {

// Templates that each place the next twice would expand to 2^21 objects: the scene is refused at
// the cap with the chain of templates that got it there, after a bounded amount of work.
TEST(SceneLimitsTest, TemplatesThatExpandExponentiallyAreRefusedNamingTheChain) {
  std::map<std::string, std::string> files;
  for (int i = 0; i < 21; ++i) {
    const std::string next = "Prefabs/T" + std::to_string(i + 1);
    files["Prefabs/T" + std::to_string(i)] =
        i == 20 ? R"({"version": 1, "root": {"name": "Leaf"}})"
                : R"({"version": 1, "root": {"name": "N", "children": [{"template": ")" + next +
                      R"("}, {"template": ")" + next + R"("}]}})";
  }
  eng::SceneSource source;
  source.readTemplate = [&files](const std::string& path) -> std::optional<eng::SceneSource::File> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return eng::SceneSource::File{path + ".json", it->second};
  };
  const auto faults = eng::validateSceneFile(eng::SceneFileKind::Scene, "Scenes/Boom.json",
                                             R"({"version": 1, "objects": [{"template": "Prefabs/T0"}]})", source);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].reason.find("the scene expands to more than 20000 objects (templates: Prefabs/T0 -> Prefabs/T1"),
            std::string::npos)
      << faults[0].text();
}

}  // namespace

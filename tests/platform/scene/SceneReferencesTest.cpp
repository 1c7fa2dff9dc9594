#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/scene/SceneReferences.h"

using namespace eng;

// What a scene names, for the files fetched ahead of it: its own and its placed templates'
// resources, and with template fields followed, those of templates that code places later, to
// any depth, each once (a template naming itself included).
class SceneReferencesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    writeSprite("Art/Badge");
    writeSprite("Art/Pop");
    write("Prefabs/Badge.json", R"({"version": 1, "root": {"name": "Badge", "rect": {},
      "components": [{"type": "Image", "sprite": "Art/Badge"}]}})");
    write("Prefabs/Pop.json", R"({"version": 1, "root": {"name": "Pop", "rect": {},
      "components": [{"type": "Image", "sprite": "Art/Pop"}, {"type": "SceneProbe", "prefab": "Prefabs/Pop"}]}})");
    write("Prefabs/Later.json", R"({"version": 1, "root": {"name": "Later", "rect": {},
      "components": [{"type": "SceneProbe", "prefab": "Prefabs/Pop"}]}})");
    write("Scenes/Kitchen.json", R"({"version": 1, "objects": [{"name": "Canvas", "rect": {}, "children": [
      {"name": "Steak", "rect": {}, "components": [{"type": "Image", "sprite": "Sandbox/Steak"},
        {"type": "SceneProbe", "prefab": "Prefabs/Later"}]},
      {"template": "Prefabs/Badge"}]}]})");
  }
  std::set<std::string> sprites(const SceneReferences& r) {
    std::set<std::string> out;
    for (const auto& [kind, path] : r.resources)
      if (kind == FieldKind::Sprite) out.insert(path);
    return out;
  }
};

TEST_F(SceneReferencesTest, PlacedTemplatesAlwaysAndTemplatesNamedByFieldsWhenFollowed) {
  const auto placed = SceneReferences::of(engine->resources(), "Kitchen");
  ASSERT_TRUE(placed);
  EXPECT_EQ(sprites(*placed), (std::set<std::string>{"Sandbox/Steak", "Art/Badge"}));
  const auto all = SceneReferences::of(engine->resources(), "Kitchen", true);
  ASSERT_TRUE(all);
  EXPECT_EQ(sprites(*all), (std::set<std::string>{"Sandbox/Steak", "Art/Badge", "Art/Pop"}));
  EXPECT_EQ(all->templates, (std::set<std::string>{"Prefabs/Badge", "Prefabs/Later", "Prefabs/Pop"}));
}

// A scene whose files are still on their way reads as one that loads; a missing file refuses it
// otherwise, and a scene with no file is refused either way.
TEST_F(SceneReferencesTest, ResourcesOnTheirWayCountAsThere) {
  write("Scenes/Bare.json", R"({"version": 1, "objects": [{"name": "Art", "rect": {},
    "components": [{"type": "Image", "sprite": "Art/NotYet"}]}]})");
  EXPECT_FALSE(SceneReferences::of(engine->resources(), "Bare"));
  const auto coming = SceneReferences::of(engine->resources(), "Bare", false, true);
  ASSERT_TRUE(coming);
  EXPECT_EQ(sprites(*coming), (std::set<std::string>{"Art/NotYet"}));
  EXPECT_FALSE(SceneReferences::of(engine->resources(), "Nowhere", false, true));
}

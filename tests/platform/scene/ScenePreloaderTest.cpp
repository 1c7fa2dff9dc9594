#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Resources.h"

using namespace eng;

// The loading screen decodes the coming scene's art a picture a frame; a load takes over what was
// decoded, and lets go of what the new scene does not show.
class ScenePreloaderTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    writeSprite("Art/Board");
    writeSprite("Art/Glow");
    write("Prefabs/Badge.json", R"({"version": 1, "root": {"name": "Badge", "rect": {},
      "components": [{"type": "Image", "sprite": "Sandbox/Grill"}]}})");
    write("Scenes/Kitchen.json", R"({"version": 1, "objects": [{"name": "Canvas", "rect": {}, "children": [
      {"name": "Steak", "rect": {}, "components": [{"type": "Image", "sprite": "Sandbox/Steak"},
        {"type": "Animator", "clipsJson": "[{\"name\": \"Glow\", \"sprites\": [[0, \"Art/Glow\"]]}]"}]},
      {"template": "Prefabs/Badge"}]}]})");
    write("Scenes/Yard.json", R"({"version": 1, "objects": [{"name": "Canvas", "rect": {}, "children": [
      {"name": "Board", "rect": {}, "components": [{"type": "Image", "sprite": "Art/Board"}]}]}]})");
  }
  SpritePtr spriteOf(const std::string& path) { return find(path)->GetComponent<Image>()->sprite; }
};

TEST_F(ScenePreloaderTest, DecodesTheComingScenesPicturesOneAFrameAndItsLoadUsesThem) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Yard"));
  const size_t before = engine->resources().cachedSprites();
  engine->scenes().PreloadScene("Kitchen");
  step();
  EXPECT_EQ(engine->resources().cachedSprites(), before + 1);  // one picture a frame
  step(2);
  EXPECT_EQ(engine->resources().cachedSprites(), before + 3);  // an animator's and the template's too
  const std::weak_ptr<Sprite> steak = engine->resources().sprite("Sandbox/Steak");

  ASSERT_TRUE(engine->scenes().LoadSceneNow("Kitchen"));
  EXPECT_EQ(spriteOf("Canvas/Steak"), steak.lock());  // decoded once, ahead of the load
  EXPECT_TRUE(logged(Log::Level::Error).empty());
}

// A load lets go of every picture the new scene does not show, by the end of its first frame: a
// loading screen holds its own art and the coming scene's, never the rest of the step before it,
// and the step that follows holds none of the loading screen's. What the coming scene shows too,
// its preload (started in the loading screen's first frame) takes back instead of decoding again.
TEST_F(ScenePreloaderTest, ALoadLetsGoOfEveryPictureTheNewSceneDoesNotShow) {
  write("Scenes/Porch.json", R"({"version": 1, "objects": [{"name": "Canvas", "rect": {}, "children": [
      {"name": "Glow", "rect": {}, "components": [{"type": "Image", "sprite": "Art/Glow"}]}]}]})");
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Yard"));
  const std::weak_ptr<Sprite> board = spriteOf("Canvas/Board");
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Porch"));
  step();
  EXPECT_TRUE(board.expired());  // the step before the loading screen
  const std::weak_ptr<Sprite> porchGlow = spriteOf("Canvas/Glow");
  engine->scenes().PreloadScene("Kitchen");
  step(3);
  const std::weak_ptr<Sprite> steak = engine->resources().sprite("Sandbox/Steak");
  ASSERT_FALSE(steak.expired());  // the preload holds the coming scene's

  ASSERT_TRUE(engine->scenes().LoadSceneNow("Kitchen"));
  step();
  EXPECT_EQ(spriteOf("Canvas/Steak"), steak.lock());  // not decoded again
  EXPECT_FALSE(porchGlow.expired());                  // the kitchen shows the same picture
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Porch"));
  engine->scenes().PreloadScene("Kitchen");  // in the loading screen's first frame
  step();
  EXPECT_EQ(engine->resources().sprite("Sandbox/Steak"), steak.lock());  // taken back, not decoded again
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Porch"));
  step();
  EXPECT_TRUE(steak.expired());
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Yard"));
  step();
  EXPECT_TRUE(porchGlow.expired());
  const std::weak_ptr<Sprite> yardBoard = spriteOf("Canvas/Board");
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Yard"));  // a reload shows the same: nothing decodes again
  step();
  EXPECT_EQ(spriteOf("Canvas/Board"), yardBoard.lock());
}

TEST_F(ScenePreloaderTest, AMissingOrBrokenSceneQueuesNothingAndLeavesTheErrorToItsLoad) {
  write("Scenes/Broken.json", R"({"version": 1, "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  const size_t before = engine->resources().cachedSprites();
  for (const char* scene : {"Nowhere", "Broken", ""}) {
    engine->scenes().PreloadScene(scene);
    step(3);
  }
  EXPECT_EQ(engine->resources().cachedSprites(), before);
  EXPECT_TRUE(logged(Log::Level::Error).empty());
}

// A screenshot taken after a load and before the next frame draws the last frame again; its
// pictures must outlive the load that let go of them.
TEST_F(ScenePreloaderTest, AScreenshotAfterALoadStillDrawsTheLastFramesPictures) {
  write("Scenes/Lit.json", R"({"version": 1, "objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
      {"name": "Board", "rect": {"sizeDelta": [400, 400]}, "components": [{"type": "Image", "sprite": "Art/Board"}]}]}]})");
  engine->setDrawing(true);
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Lit"));
  step();
  ASSERT_EQ(engine->renderer().lastFrame().quads.size(), 1u);
  const std::weak_ptr<Sprite> board = engine->resources().sprite("Art/Board");
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Kitchen"));
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Kitchen"));
  engine->scenes().stepPreload();  // the end of a frame, without drawing another
  EXPECT_TRUE(board.expired());    // the cache let go; the last frame still holds the texture

  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(engine->renderer().readPixels(px, w, h));
  const size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 4;
  EXPECT_EQ(px[centre], 200);
  EXPECT_EQ(px[centre + 1], 80);
  EXPECT_EQ(px[centre + 2], 40);
}

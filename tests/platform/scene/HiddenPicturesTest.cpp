#include <gtest/gtest.h>

#include <fstream>

#include "SceneFixture.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/HiddenSprites.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Resources.h"

using namespace eng;

// A picture that shows nowhere holds no pixels: one that only hidden objects name is read when it
// first shows, one whose objects hide lets go after the scene's first frame, and the step before's
// go before the new scene's are read.
class HiddenPicturesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Drawn in a window, where a picture that shows is read (headless, only a capture reads it).
    EngineOptions options;
    options.resourceDir = res.string();
    options.width = 320;
    options.height = 180;
    if (!startWindowedEngine(options)) GTEST_SKIP() << "no window can be opened here";
    writeSprite("Art/Face");
    writeSprite("Art/Spare");
    write("Scenes/Room.json", R"({"version": 1, "objects": [{"name": "Canvas", "rect": {}, "children": [
      {"name": "Board", "rect": {}, "components": [{"type": "Image", "sprite": "Sandbox/Steak"}]},
      {"name": "Dialog", "active": false, "rect": {}, "children": [
        {"name": "Face", "rect": {}, "components": [{"type": "Image", "sprite": "Art/Face"}]}]},
      {"name": "Hider", "rect": {}, "components": [{"type": "Image", "sprite": "Sandbox/Grill"},
        {"type": "SceneProbe", "frames": ["Art/Spare"]}]}]}]})");
    write("Scenes/Hall.json", R"({"version": 1, "objects": [{"name": "Canvas", "rect": {}, "children": [
      {"name": "Board", "rect": {}, "components": [{"type": "Image", "sprite": "Sandbox/Steak"}]},
      {"name": "Rug", "rect": {}, "components": [{"type": "Image", "sprite": "Art/Spare"}]}]}]})");
  }
  // Not a holder itself: a picture that something else holds does not let go.
  Texture* pictureOf(const std::string& path) { return find(path)->GetComponent<Image>()->sprite->texture().get(); }
  bool held(const std::string& sprite) {
    const SpritePtr s = engine->resources().spriteIfDecoded(sprite);
    return s && s->texture()->holdsPixels();
  }
};

TEST_F(HiddenPicturesTest, AHiddenObjectsPictureIsReadOnlyWhenItFirstShows) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Room"));
  step(3);
  Texture* face = pictureOf("Canvas/Dialog/Face");
  EXPECT_FALSE(face->holdsPixels());
  EXPECT_EQ(face->width(), 8);  // from the file's header: a hidden object still lays out
  EXPECT_EQ(face->height(), 4);
  EXPECT_TRUE(pictureOf("Canvas/Board")->holdsPixels());

  find("Canvas/Dialog")->SetActive(true);
  step();
  EXPECT_TRUE(face->holdsPixels());
  EXPECT_TRUE(logged(Log::Level::Error).empty());
}

TEST_F(HiddenPicturesTest, APictureWhoseObjectHidesLetsGoAfterTheFirstFrameUnlessABehaviourHoldsIt) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Room"));
  find("Canvas/Hider")->SetActive(false);  // as a scene's own start would
  step();
  Texture* grill = pictureOf("Canvas/Hider");
  EXPECT_TRUE(grill->holdsPixels());  // nothing goes during the first frame
  step();
  EXPECT_FALSE(grill->holdsPixels());
  EXPECT_TRUE(held("Art/Spare"));  // a behaviour's own field may show it at any time
  EXPECT_TRUE(pictureOf("Canvas/Board")->holdsPixels());

  find("Canvas/Hider")->SetActive(true);
  step();
  EXPECT_TRUE(grill->holdsPixels());
  EXPECT_EQ(grill->width(), 8);
  EXPECT_TRUE(logged(Log::Level::Error).empty());
}

TEST_F(HiddenPicturesTest, TheStepBeforesPicturesGoAtTheLoadAndThoseBothShowStay) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Room"));
  step(3);
  const std::weak_ptr<Texture> grill = find("Canvas/Hider")->GetComponent<Image>()->sprite->texture();
  Texture* steak = pictureOf("Canvas/Board");
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Hall"));
  const TexturePtr gone = grill.lock();  // the load's cache lets go of it at the frame's end
  ASSERT_TRUE(gone);
  EXPECT_FALSE(gone->holdsPixels());            // its pixels went before the hall's were read
  EXPECT_EQ(pictureOf("Canvas/Board"), steak);  // the same picture, not read again
  EXPECT_TRUE(steak->holdsPixels());
  EXPECT_TRUE(pictureOf("Canvas/Rug")->holdsPixels());  // the room's behaviour held it; the hall shows it
}

TEST_F(HiddenPicturesTest, APreloadReadsOnlyWhatTheComingSceneShows) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Hall"));
  engine->scenes().PreloadScene("Room");
  step(6);
  EXPECT_TRUE(held("Sandbox/Grill"));
  EXPECT_FALSE(held("Art/Face"));
}

TEST_F(HiddenPicturesTest, ADamagedPictureOnAHiddenObjectIsReportedOnceWhenItShowsAndDrawsNothing) {
  // A whole header and a torn body: the size reads, the pixels do not.
  std::ifstream in(res / "Art/Face.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  write("Art/Face.png", bytes.substr(0, 40));
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Room"));
  EXPECT_TRUE(logged(Log::Level::Error).empty());
  find("Canvas/Dialog")->SetActive(true);
  step(3);
  const auto errors = logged(Log::Level::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("damaged picture " + (res / "Art/Face.png").string()), std::string::npos) << errors[0];
  EXPECT_FALSE(pictureOf("Canvas/Dialog/Face")->holdsPixels());
}

// A panel about to open reads its pictures on threads of their own; it opens with them, and a
// reading still under way when the scene moves on is dropped with it.
TEST_F(HiddenPicturesTest, APanelReadAheadOpensWithItsPictures) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Room"));
  step(3);
  readSpritesAhead(*find("Canvas/Dialog"));
  Texture* face = pictureOf("Canvas/Dialog/Face");
  find("Canvas/Dialog")->SetActive(true);
  step();
  EXPECT_TRUE(face->holdsPixels());
  EXPECT_EQ(face->width(), 8);

  ASSERT_TRUE(engine->scenes().LoadSceneNow("Room"));
  readSpritesAhead(*find("Canvas/Dialog"));
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Hall"));
  step(3);
  EXPECT_TRUE(logged(Log::Level::Error).empty());
}

// What makes the window's driver let go of freed textures at a load draws nothing over the frame.
TEST_F(HiddenPicturesTest, LettingTheDriverGoOfFreedTexturesLeavesTheFrameAsItWas) {
  write("Scenes/Lit.json", R"({"version": 1, "objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
      {"name": "Board", "rect": {"sizeDelta": [400, 400]}, "components": [{"type": "Image", "sprite": "Art/Face"}]}]}]})");
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Lit"));
  step();
  engine->renderer().render(world());
  std::vector<std::uint8_t> before, after;
  int w = 0, h = 0;
  ASSERT_TRUE(engine->renderer().readPixels(before, w, h));
  engine->renderer().releaseFreedTextures();
  ASSERT_TRUE(engine->renderer().readPixels(after, w, h));
  EXPECT_EQ(before, after);
  const size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 4;
  EXPECT_EQ(after[centre], 200);
}

// A restart reloads the scene: what its code asks for by name (not in the scene file) is still
// there, not read again; another scene's load lets it go.
TEST_F(HiddenPicturesTest, AReloadKeepsThePicturesItsCodeAsksFor) {
  writeSprite("Art/Code");
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Room"));
  step(3);
  Texture* code = engine->resources().sprite("Art/Code")->texture().get();
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Room"));
  EXPECT_TRUE(code->holdsPixels());
  EXPECT_EQ(engine->resources().sprite("Art/Code")->texture().get(), code);  // as the scene's start asks again
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Hall"));
  EXPECT_FALSE(code->holdsPixels());
}

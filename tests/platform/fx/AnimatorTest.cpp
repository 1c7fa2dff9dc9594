/*
 * Drives the Animator with simulated time and checks the pose it leaves on the transform and
 * image. Clips arrive either as JSON, which is parsed while the object is constructed, or as
 * AnimationClip values added in code. The tests cover interpolation, looping, speed, sprite
 * switching, disabling and rejected data, with one test sampling a FloatTrack on its own.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/fx/Animator.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// The Pulse curves have different key ranges on purpose: rotation has keys only from 0.25 to 0.75,
// so it must hold its end values while the other curves are still moving.
const char* kPulse = R"([{"name": "Pulse", "length": 1, "loop": false,
  "curves": {"localX": [[0, 0], [1, 100]], "scale": [[0, 1], [0.5, 2], [1, 1]],
             "rotation": [[0.25, 0], [0.75, 90]], "alpha": [[0, 1], [1, 0]]}},
 {"name": "Spin", "length": 0.5, "loop": true, "curves": {"rotation": [[0, 0], [0.5, 180]]}}])";
}  // namespace

class AnimatorTest : public EngineTest {
 protected:
  // An object with an image and an animator, loaded as scene data would be.
  Animator* animated(const std::string& clipsJson, const std::string& defaultClip = "", bool rect = false) {
    // The object is created unconstructed so that the clip fields are filled in before Construct
    // runs; the Animator then finds its data and default clip in place.
    GameObject* go = world().CreateUnconstructed("Flame", nullptr, rect);
    image = go->AddComponent<Image>();
    auto* a = go->AddComponent<Animator>();
    a->clipsJson = clipsJson;
    a->defaultClip = defaultClip;
    world().Construct(*go);
    return a;
  }
  static SpritePtr sprite() { return Sprite::Create(Texture::fromPixels(1, 1, {255, 255, 255, 255}), {0, 0, 1, 1}); }

  Image* image = nullptr;
};

TEST_F(AnimatorTest, KeyframesInterpolateLinearlyAndHoldOutsideTheirRange) {
  Animator* a = animated(kPulse, "Pulse");
  Transform& t = a->transform();
  struct Case {
    float time, x, scale, rotation, alpha;
  };
  // At 0.25 scale is halfway from 1 to 2, so 1.5, and rotation still holds 0. At 0.9 scale is 2 -
  // 0.4 / 0.5 = 1.2 and rotation holds 90. The last time lies past the clip's length of 1.
  const Case cases[] = {{0, 0, 1, 0, 1},
                        {0.25f, 25, 1.5f, 0, 0.75f},
                        {0.5f, 50, 2, 45, 0.5f},
                        {0.9f, 90, 1.2f, 90, 0.1f},
                        {1.5f, 100, 1, 90, 0}};
  float now = 0;
  for (const Case& c : cases) {
    // The case times are absolute, so only the difference to the previous case is run.
    run(c.time - now, 0.05f);
    now = c.time;
    EXPECT_NEAR(t.localPosition().x, c.x, 1e-3) << "at " << c.time;
    EXPECT_NEAR(t.localScale().x, c.scale, 1e-3) << "at " << c.time;
    EXPECT_NEAR(t.localScale().y, c.scale, 1e-3) << "at " << c.time;
    EXPECT_NEAR(t.localRotation(), c.rotation, 1e-3) << "at " << c.time;
    EXPECT_NEAR(image->alpha(), c.alpha, 1e-3) << "at " << c.time;
  }
  EXPECT_FALSE(a->isPlaying()) << "a clip that does not loop ends on its last pose";
}

TEST_F(AnimatorTest, LoopWrapsAndSpeedScalesTime) {
  Animator* a = animated(kPulse);
  EXPECT_EQ(a->currentClip(), "");
  a->gameObject().SendMessage("Play", std::string("Spin"));  // as a scene event binds it
  EXPECT_EQ(a->currentClip(), "Spin");
  // 0.6 s in a clip of 0.5 s wraps to 0.1, and 0.1 / 0.5 of 180 degrees is 36.
  run(0.6f, 0.05f);
  EXPECT_NEAR(a->time(), 0.1f, 1e-3);
  EXPECT_NEAR(a->transform().localRotation(), 36.f, 0.01f);
  a->speed = 2;
  // At speed 2 the 0.1 s count as 0.2, taking the clip time from 0.1 to 0.3.
  run(0.1f, 0.05f);
  EXPECT_NEAR(a->time(), 0.3f, 1e-3);
  EXPECT_TRUE(a->isPlaying());
}

TEST(FloatTrackTest, SamplesBetweenKeysAtTheFarEndsOfTheRangeStayFinite) {
  FloatTrack track;
  // The difference of the first two values is 6e38, more than a float holds, so interpolating as a
  // + (b - a) * t in floats would give infinity. At 0.25 the answer is 0.75 * -3e38 + 0.25 * 3e38
  // = -1.5e38.
  track.keys = {{0, -3e38f}, {1, 3e38f}, {1.5f, 3e38f}};
  const float cases[][2] = {{0, -3e38f}, {0.25f, -1.5e38f}, {0.5f, 0}, {1, 3e38f}, {1.25f, 3e38f}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(track.sample(time), value) << "at " << time;
}

TEST_F(AnimatorTest, AnchoredPositionMovesForARectangle) {
  // The last argument makes the object a rectangle, for which localY drives the anchored position:
  // halfway from 10 to 30 is 20.
  Animator* a = animated(R"([{"name": "Bob", "length": 1, "curves": {"localY": [[0, 10], [1, 30]]}}])", "Bob", true);
  run(0.5f, 0.05f);
  EXPECT_NEAR(a->transform().anchoredPosition().y, 20.f, 1e-3);
}

TEST_F(AnimatorTest, SpriteTrackSwitchesAtItsKeys) {
  Animator* a = animated("");
  const SpritePtr s1 = sprite(), s2 = sprite(), s3 = sprite();
  AnimationClip flicker;
  flicker.name = "Flicker";
  flicker.length = 0.6f;
  flicker.loop = true;
  // Sprites switch without blending. The runs below reach 0.25, 0.45 and 0.65; the last wraps to
  // 0.05 and shows the first sprite again.
  flicker.sprites = {{0, s1}, {0.2f, s2}, {0.4f, s3}};
  a->addClip(flicker);
  a->Play("Flicker");
  EXPECT_EQ(image->sprite, s1);
  run(0.25f, 0.05f);
  EXPECT_EQ(image->sprite, s2);
  run(0.2f, 0.05f);
  EXPECT_EQ(image->sprite, s3);
  run(0.2f, 0.05f);
  EXPECT_EQ(image->sprite, s1) << "wrapped round";
}

TEST_F(AnimatorTest, SceneDataNamesSpritesByResourcePath) {
  for (const char* name : {"a", "b"}) {
    std::filesystem::create_directories(dir / "res" / "Fire");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (dir / "res" / "Fire" / (std::string(name) + ".png")).string().c_str()), 0);
    SDL_FreeSurface(s);
  }
  EngineOptions options;
  options.resourceDir = (dir / "res").string();
  // The engine is restarted with the new resource folder before the object is built, because the
  // sprite paths are resolved while its clips are loaded.
  startEngine(options);
  animated(R"([{"name": "Burn", "loop": true, "length": 1, "sprites": [[0, "Fire/a"], [0.5, "Fire/b"]]}])", "Burn");
  EXPECT_EQ(image->sprite->path(), "Fire/a");
  run(0.6f, 0.05f);
  EXPECT_EQ(image->sprite->path(), "Fire/b");
}

TEST_F(AnimatorTest, DisablingFreezesThePoseAndEnablingContinues) {
  Animator* a = animated(kPulse, "Pulse");
  run(0.25f, 0.05f);
  // The 0.5 s run while disabled must not count: x stays at 25 and, after enabling, goes on to 50
  // instead of jumping to 100.
  a->setEnabled(false);
  run(0.5f, 0.05f);
  EXPECT_NEAR(a->transform().localPosition().x, 25.f, 1e-3);
  EXPECT_NEAR(image->alpha(), 0.75f, 1e-3);
  a->setEnabled(true);
  EXPECT_EQ(a->currentClip(), "Pulse") << "enabling does not restart the default clip";
  run(0.25f, 0.05f);
  EXPECT_NEAR(a->transform().localPosition().x, 50.f, 1e-3);
}

TEST_F(AnimatorTest, BadClipDataLogsOneErrorNamingTheObject) {
  // The cases cover broken JSON, wrong types, unknown or missing names and an empty curve. 1e39 is
  // a valid double but exceeds the float range of about 3.4e38, so it is refused as well.
  const char* bad[] = {
      "not json",
      R"({"name": "Solo"})",
      R"([{"length": 1}])",
      R"([{"name": "A", "curves": {"colour": [[0, 1]]}}])",
      R"([{"name": "A", "curves": {"alpha": [[0, "high"]]}}])",
      R"([{"name": "A", "curves": {"alpha": []}}])",
      R"([{"name": "A", "sprites": [[0, "Missing/Sprite"]]}])",
      R"([{"name": "A", "loop": 1}])",
      R"([{"name": "A"}, {"name": "A"}])",
      R"([{"name": "A", "curves": {"alpha": [[1e39, 1]]}}])",
      R"([{"name": "A", "curves": {"localX": [[0, -1e39]]}}])",
      R"([{"name": "A", "length": 1e39}])",
  };
  for (const char* json : bad) {
    logLines.clear();
    Animator* a = animated(json);
    EXPECT_EQ(logged(Log::Level::Error).size(), 1u) << json;
    EXPECT_TRUE(loggedContaining(Log::Level::Error, "Animator on Flame")) << json;
    // For the duplicate name this means that the first "A", fine by itself, is not kept either:
    // one fault rejects the whole list.
    EXPECT_EQ(a->findClip("A"), nullptr) << json;
  }
  logLines.clear();
  animated(kPulse)->Play("Missing");
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "no clip \"Missing\""));
}

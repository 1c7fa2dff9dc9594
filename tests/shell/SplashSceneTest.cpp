#include <sys/stat.h>

#include <algorithm>

#include "platform/fx/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Motion.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "shell/ShellTest.h"
#include "shell/SplashScene.h"
#include "support/ScreenBox.h"

namespace {

constexpr float kFrame = 1.f / 60;
// Each wait of a routine ends on the first frame after it is due and the next wait counts from
// there, so a chain of waits may run up to a frame late per link: allow three frames.
constexpr double kSlack = 3.0 * kFrame + 1e-3;

// The real splash scene from the built resources.
class SplashSceneTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine->prefs().SetInt("isFromGamePlay", 1);
  }
  void start() { ASSERT_TRUE(engine->scenes().LoadSceneNow("SplashScene")); }
  eng::GameObject* find(const char* name) { return world().Find(name); }
  void expectTimes(const std::vector<double>& seen, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(seen.size(), expected.size()) << what;
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], kSlack) << what << " " << i;
  }
};

TEST_F(SplashSceneTest, BouncesBlinksAndLoadsTheMainMenuOnTime) {
  start();
  auto* logo = find("Logo")->GetComponent<eng::Animator>();
  auto* shadow = find("LogoShadow")->GetComponent<eng::Animator>();
  eng::Transform* eyesTransform = find("Logo")->transform().Find("Eyes");
  ASSERT_NE(eyesTransform, nullptr);
  eng::GameObject* eyes = &eyesTransform->gameObject();
  EXPECT_FALSE(eyes->activeSelf());
  EXPECT_EQ(engine->app().vSyncCount(), 0);
  EXPECT_EQ(engine->app().targetFrameRate(), 60);

  // Eyes and animators sampled in the middle of each window of the timeline.
  struct Sample {
    double at;
    bool eyesShown, animating;
  };
  const Sample samples[] = {{1.0, false, true},  {3.05, false, true},  {3.15, true, false}, {3.28, false, false},
                            {3.40, true, false}, {3.52, false, false}, {3.65, true, false}, {3.78, false, false}};
  for (const Sample& s : samples) {
    while (engine->time().time() < s.at) step();
    EXPECT_EQ(eyes->activeSelf(), s.eyesShown) << "at " << s.at;
    EXPECT_EQ(logo->enabled(), s.animating) << "at " << s.at;
    EXPECT_EQ(shadow->enabled(), s.animating) << "at " << s.at;
  }
  EXPECT_EQ(engine->scenes().activeSceneName(), "SplashScene");
  run(0.2f);
  EXPECT_EQ(engine->scenes().activeSceneName(), "MainMenuScene");

  expectTimes(soundTimes("Sounds/bounce"), {0.14, 1.07, 2.13}, "bounce");
  expectTimes(soundTimes("Sounds/blink"), {3.10, 3.35, 3.60}, "blink");
  const auto loads = events("scene");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1]["name"], "MainMenuScene");
  EXPECT_NEAR(loads[1]["t"].get<double>(), 3.85, kSlack);
}

// Calm motion: the logo stands where the bounce ends from the first frame and fades in; no
// bounce sounds; the blinks and the main menu keep their times.
TEST_F(SplashSceneTest, UnderCalmMotionTheLogoFadesInAtRestAndTheTimesHold) {
  engine->prefs().SetInt(eng::kReducedMotionKey, 1);
  start();
  step();
  eng::GameObject* logo = find("Logo");
  const float restY = logo->transform().localPosition().y;
  auto* image = logo->GetComponent<eng::Image>();
  EXPECT_LT(image->alpha(), 0.2f);
  float lowest = restY, highest = restY;
  while (engine->time().time() < 3.0) {
    step();
    lowest = std::min(lowest, logo->transform().localPosition().y);
    highest = std::max(highest, logo->transform().localPosition().y);
  }
  EXPECT_FLOAT_EQ(lowest, highest);
  EXPECT_FLOAT_EQ(image->alpha(), 1.f);
  run(0.9f);
  EXPECT_EQ(engine->scenes().activeSceneName(), "MainMenuScene");
  EXPECT_TRUE(soundTimes("Sounds/bounce").empty());
  expectTimes(soundTimes("Sounds/blink"), {3.10, 3.35, 3.60}, "blink");
}

TEST_F(SplashSceneTest, StartClearsTheReturnFlagAndIsSilentWithSoundOff) {
  engine->prefs().SetInt("Sfx", 1);
  start();
  run(3.7f);
  EXPECT_EQ(engine->prefs().GetInt("isFromGamePlay"), 0);
  EXPECT_TRUE(events("sound").empty());
  run(0.3f);
  EXPECT_EQ(engine->scenes().activeSceneName(), "MainMenuScene");
}

// Every start clears the flag, which a child's earlier start left clear: the settings file is read
// whole as before and left as it is, so the first frame waits on no disk.
TEST_F(SplashSceneTest, AStartOnTheFlagAlreadyClearLeavesTheSettingsFileAlone) {
  engine->prefs().SetInt("isFromGamePlay", 0);
  engine->prefs().SetInt("Sfx", 1);
  engine->prefs().SetString("Item", "Burger");
  restartEngine();
  const std::string file = engine->prefs().path();
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  start();
  run(0.5f);  // past the first bounce
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the settings were written again";
  EXPECT_EQ(engine->prefs().GetInt("isFromGamePlay"), 0);
  EXPECT_EQ(engine->prefs().GetInt("Sfx"), 1);
  EXPECT_EQ(engine->prefs().GetString("Item"), "Burger");
  EXPECT_TRUE(events("sound").empty()) << "the stored sound setting still holds";
  EXPECT_EQ(events("pref").size(), 1u) << "the set is traced as before";
}

TEST_F(SplashSceneTest, TheLogoLandsOnEachBounceAndHoldsStillOnceFrozen) {
  start();
  eng::Transform& logo = find("Logo")->transform();
  struct Moment {
    double at;
    bool onGround;
  };
  // The last moment is after the bounces, when the logo stands on the ground for good.
  const Moment moments[] = {{0.07, false}, {0.14, true}, {0.6, false}, {1.07, true},
                            {1.6, false},  {2.13, true}, {2.6, true}};
  std::vector<float> lowest;
  for (const Moment& m : moments) {
    // The lowest point within a frame of the moment: a landing may fall between two frames.
    float low = 1e9f;
    while (engine->time().time() < m.at + kFrame) {
      step();
      if (engine->time().time() > m.at - kFrame) low = std::min(low, logo.anchoredPosition().y);
    }
    lowest.push_back(low);
  }
  const float ground = lowest.back();
  for (size_t i = 0; i < lowest.size(); ++i) {
    if (moments[i].onGround) EXPECT_NEAR(lowest[i], ground, 12.f) << "at " << moments[i].at;
    else EXPECT_GT(lowest[i], ground + 60.f) << "at " << moments[i].at;
  }
  run(3.2f - static_cast<float>(engine->time().time()));
  auto* animator = find("Logo")->GetComponent<eng::Animator>();
  const float frozenAt = animator->time();
  EXPECT_NEAR(frozenAt, 3.09f, kSlack);
  run(0.5f);
  EXPECT_EQ(animator->time(), frozenAt);
}

class SplashLayoutTest : public SplashSceneTest, public ::testing::WithParamInterface<ScreenSize> {};

// From its first landing on, the mascot's picture, hat to feet, is wholly on the screen, through
// the jumps and the wobble; once it stands still its feet are on the middle of its shadow.
TEST_P(SplashLayoutTest, TheMascotStaysOnTheScreenAndStandsOnItsShadow) {
  const ScreenSize size = GetParam();
  eng::EngineOptions options;
  options.width = size.width;
  options.height = size.height;
  startEngine(options);
  engine->setDrawing(false);
  start();
  eng::GameObject* logo = find("Logo");
  const eng::Rect painted = paintedPart(*logo->GetComponent<eng::Image>()->sprite);
  ASSERT_GT(painted.h, 0.5f);
  const auto mascot = [&] { return screenBox(logo->transform(), painted); };
  while (engine->time().time() < 0.14) step();
  float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
  while (engine->time().time() < 3.09) {
    step();
    const eng::Rect box = mascot();
    top = std::min(top, box.y);
    bottom = std::max(bottom, box.y + box.h);
    left = std::min(left, box.x);
    right = std::max(right, box.x + box.w);
  }
  EXPECT_GE(top, 0.f) << "the hat leaves the top of the screen";
  EXPECT_LE(bottom, size.height);
  EXPECT_GE(left, 0.f);
  EXPECT_LE(right, size.width);
  const eng::Rect shadow = screenBox(find("LogoShadow")->transform());
  const eng::Rect box = mascot();
  EXPECT_NEAR(box.y + box.h, shadow.y + shadow.h / 2, shadow.h / 8) << "feet and the middle of the shadow";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SplashLayoutTest, ::testing::ValuesIn(kCheckedScreens), screenName);

}  // namespace

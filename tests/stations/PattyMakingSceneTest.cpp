#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Texture.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "stations/PattyMakingScene.h"
#include "stations/StationFixture.h"
#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

namespace {

// The bowl's collider "Bowl" with the mince in it, the "Chopping Board" with the hidden meatball
// (scale 0.93, its button bound to MeatballSqueezed) and the hidden patty, and the spoon (with a
// held picture of its own size) carrying the hidden ball.
class PattyMakingSceneTest : public StationFixture {
 protected:
  void SetUp() override {
    StationFixture::SetUp();
    station = makeStation<PattyMakingScene>();
    bowl = makeTarget("Bowl", canvas, {-250, -100}, {300, 200});
    mince = picture("Mince", bowl, {0, 10}, {260, 120});
    board = makeTarget("Chopping Board", canvas, {250, -100}, {340, 220});
    meatBall = picture("MeatBall", board, {}, {150, 150});
    meatBall->transform().setLocalScale({0.93f, 0.93f, 0.93f});
    meatBall->AddComponent<eng::Button>()->onClick->bindings.push_back(
        {&station->gameObject(), nullptr, "MeatballSqueezed", {}});
    meatBall->SetActive(false);
    patty = picture("Patty", board, {}, {200, 120});
    patty->SetActive(false);
    spoon = makeItem("Spoon", canvas, {-450, 150}, {"Bowl", "Chopping Board"});
    spoon->origionalSprite = eng::Sprite::Create(nullptr, {0, 0, 120, 120});
    spoon->holdSprite = eng::Sprite::Create(nullptr, {0, 0, 140, 90});
    ball = makeUi("MeatBallSpoon", &spoon->gameObject(), {0, 30}, {60, 60});
    ball->SetActive(false);
    station->spoon = spoon;
    station->mince = mince;
    station->meatBall = meatBall;
    station->meatBallSpoon = ball;
    station->patty = patty;
    station->help = help;
    station->settingsButton = settings;
    station->itemPickSound = clip("Test/pick");
    station->itemDropSound = clip("Test/drop");
    station->meatballSound = clip("Test/meatball");
    station->pattyTapSound = clip("Test/tap");
    step();
  }
  float minceY() const { return mince->transform().localPosition().y; }
  // Picks the spoon up and dips it into the bowl, holding on.
  void scoop() { dragOnto(spoon, bowl); }
  float homeX() const { return spoon->transform().anchoredPosition().x; }

  PattyMakingScene* station = nullptr;
  eng::GameObject *bowl = nullptr, *mince = nullptr, *board = nullptr, *meatBall = nullptr, *patty = nullptr;
  eng::GameObject* ball = nullptr;
  Item* spoon = nullptr;
};

// Each squeeze plays the tap sound a little faster, so higher and shorter: with a clip of 1 s the
// second squeeze has ended before a second has passed, the first had not.
TEST_F(PattyMakingSceneTest, EachSqueezeSoundsHigherThanTheOneBefore) {
  station->pattyTapSound = eng::AudioClip::silent("Test/tap", 1);
  eng::AudioSource* player = world().Find("Sfx")->GetComponent<eng::AudioSource>();
  for (int squeeze = 0; squeeze < 2; ++squeeze) {
    station->MeatballSqueezed();
    run(0.97f);
    EXPECT_EQ(player->voiceCount(), squeeze == 0 ? 1 : 0) << squeeze;
    run(0.1f);
    EXPECT_EQ(player->voiceCount(), 0);
  }
  EXPECT_EQ(soundTimes("Test/tap").size(), 2u);
}

// The first step shows the hand as the other stations do: half a second in, from the spoon to the
// mince; gone while the spoon is held, back a second after it is let go.
TEST_F(PattyMakingSceneTest, TheHandShowsTheWayFromTheSpoonToTheBowl) {
  engine->prefs().SetInt("TapToPlace", 0);  // the spoon pressed and let go drops, as from a dragging finger
  run(0.45f);
  EXPECT_FALSE(handShown());
  run(0.1f);
  ASSERT_TRUE(handShown());
  const eng::Vec3 start = spoon->transform().position() + eng::Vec3{-0.75f, -0.75f, 0};
  EXPECT_NEAR(help->transform().position().x, start.x, 1e-3f);
  EXPECT_NEAR(help->transform().position().y, start.y, 1e-3f);
  run(1.5f);
  const eng::Vec3 end = mince->transform().position() + eng::Vec3{-0.5f, -0.75f, 0};
  EXPECT_NEAR(help->transform().position().x, end.x, 1e-3f);
  EXPECT_NEAR(help->transform().position().y, end.y, 1e-3f);
  press(canvasPointOf(&spoon->gameObject()));
  EXPECT_FALSE(handShown());
  EXPECT_FALSE(help->isShowingHelp);
  release(canvasPointOf(&spoon->gameObject()));
  run(0.95f);
  EXPECT_FALSE(handShown());
  run(0.1f);
  EXPECT_TRUE(handShown());
}

TEST_F(PattyMakingSceneTest, TwelveTapsFromTheRestScaleMakeThePattyThenTheNextStepWithAnInterstitial) {
  run(1);
  EXPECT_TRUE(help->isShowingHelp);  // the way from the spoon to the bowl
  scoop();
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_FLOAT_EQ(minceY(), -10);
  EXPECT_EQ(soundTimes("Test/meatball").size(), 1u);
  // Out of the bowl and back with the ball: nothing more, and the spoon shows its own picture
  // at the held size.
  moveTo(canvasPointOf(bowl) + eng::Vec2{0, 260});
  eng::Image* look = spoon->gameObject().GetComponent<eng::Image>();
  EXPECT_EQ(look->sprite, spoon->origionalSprite);
  EXPECT_EQ(look->transform().sizeDelta().x, 140);
  moveTo(canvasPointOf(bowl));
  step();
  EXPECT_FLOAT_EQ(minceY(), -10);
  EXPECT_EQ(soundTimes("Test/meatball").size(), 1u);

  for (int i = 1; i <= 8 && spoon->canDrag; ++i)
    moveTo(canvasPointOf(bowl) + (canvasPointOf(board) - canvasPointOf(bowl)) * (i / 8.f));
  EXPECT_FALSE(spoon->canDrag);
  EXPECT_NEAR(spoon->transform().anchoredPosition().x, -450, 1e-3f);  // home, locked
  EXPECT_FALSE(ball->activeSelf());
  EXPECT_TRUE(meatBall->activeSelf());
  EXPECT_FLOAT_EQ(minceY(), -10);
  EXPECT_EQ(soundTimes("Test/meatball").size(), 2u);
  const eng::Vec3 hintAt = patty->transform().position() + eng::Vec3{-0.75f, -0.75f, 0};
  EXPECT_NEAR(help->transform().position().x, hintAt.x, 1e-4f);
  EXPECT_NEAR(help->transform().position().y, hintAt.y, 1e-4f);
  EXPECT_TRUE(help->isShowingHelp);
  run(0.55f);
  EXPECT_FALSE(handShown());
  run(0.1f);
  EXPECT_TRUE(handShown());  // the blink, half a second after the meatball came
  release(canvasPointOf(board));
  EXPECT_TRUE(soundTimes("Test/drop").empty());

  // Each tap: 0.02 wider and 0.03 flatter, in single precision as the scale is kept.
  float x = 0.93f, y = 0.93f;
  for (int taps = 1; taps <= 11; ++taps) {
    tap(canvasPointOf(meatBall));
    x += 0.02f;
    y -= 0.03f;
    EXPECT_FLOAT_EQ(meatBall->transform().localScale().x, x);
    EXPECT_FLOAT_EQ(meatBall->transform().localScale().y, y);
    EXPECT_FALSE(handShown());
    run(0.3f);
  }
  EXPECT_GT(y, 0.6f);  // a hair above 0.6 after eleven taps
  EXPECT_TRUE(meatBall->activeSelf());
  EXPECT_FALSE(patty->activeSelf());
  run(1.75f);
  EXPECT_FALSE(handShown());
  run(0.1f);
  EXPECT_TRUE(handShown());  // blinking again 2 s after the last tap

  tap(canvasPointOf(meatBall));
  const double done = now();
  EXPECT_FALSE(meatBall->activeSelf());
  EXPECT_EQ(meatBall->transform().localScale().x, 0.93f);
  EXPECT_EQ(meatBall->transform().localScale().y, 0.93f);
  EXPECT_TRUE(patty->activeSelf());
  EXPECT_EQ(soundTimes("Test/tap").size(), 12u);
  while (now() - done < 0.48) step();
  EXPECT_FALSE(nextShown());
  while (now() - done < 0.52) step();
  EXPECT_TRUE(nextShown());
  EXPECT_TRUE(Constants::showAdOnLoad);
  EXPECT_EQ(settings->nextSceneName(), "PattyGrillScene");
  run(3);
  EXPECT_FALSE(handShown());
  EXPECT_EQ(soundTimes("Test/applause").size(), 1u);
}

// Where the spoon is let go or taken, with or without a ball on it.
struct Carry {
  const char* label;
  bool scooped;
  const char* to;  // "Bowl", "Chopping Board" or "aside"
  bool meatBallPlaced;
};

class PattyCarryTest : public PattyMakingSceneTest, public ::testing::WithParamInterface<Carry> {};

TEST_P(PattyCarryTest, ABallLetGoOffTheBoardFallsBackIntoTheBowl) {
  const Carry& c = GetParam();
  const std::string to = c.to;
  const eng::Vec2 aside{0, 250};
  eng::Vec2 from = aside;
  if (c.scooped) {
    scoop();
    ASSERT_TRUE(ball->activeSelf());
    from = canvasPointOf(bowl);
  } else {
    dragTo(canvasPointOf(&spoon->gameObject()), aside, 8);  // clear of the bowl
  }
  const eng::Vec2 target = to == "aside" ? aside : canvasPointOf(to == "Bowl" ? bowl : board);
  for (int i = 1; i <= 8 && spoon->canDrag; ++i) moveTo(from + (target - from) * (i / 8.f));
  release(target);
  EXPECT_FALSE(ball->activeSelf());
  EXPECT_EQ(meatBall->activeSelf(), c.meatBallPlaced);
  EXPECT_FLOAT_EQ(minceY(), c.scooped && c.meatBallPlaced ? -10 : 10);
  EXPECT_NEAR(homeX(), -450, 1e-3f);
  EXPECT_EQ(spoon->canDrag, !c.meatBallPlaced);
  EXPECT_EQ(soundTimes("Test/drop").size(), c.meatBallPlaced ? 0u : 1u);
  run(2);
  // Off the board, the way from the spoon to the bowl again; on it, the meatball's blink.
  EXPECT_TRUE(help->isShowingHelp);
  if (c.meatBallPlaced) return;
  EXPECT_TRUE(handShown());
  EXPECT_LT(help->transform().position().x, bowl->transform().position().x);
  scoop();  // the bowl gives a ball again
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_FLOAT_EQ(minceY(), -10);
}

INSTANTIATE_TEST_SUITE_P(Carries, PattyCarryTest,
                         ::testing::Values(Carry{"BallLetGoAside", true, "aside", false},
                                           Carry{"BallLetGoOverTheBowl", true, "Bowl", false},
                                           Carry{"EmptySpoonLetGoAside", false, "aside", false},
                                           Carry{"EmptySpoonOnTheBoard", false, "Chopping Board", true},
                                           Carry{"BallOnTheBoard", true, "Chopping Board", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The built scene played as a child would: a ball let go beside the board falls back, the next one
// reaches the board, twelve taps make the patty and the next button leads to the grill.
class PattyMakingScenePlayTest : public ScriptedRunTest {};

TEST_F(PattyMakingScenePlayTest, ScoopCarryAndTwelveTapsLeadToTheGrill) {
  std::string taps;
  for (int i = 0; i < 12; ++i) taps += R"({"after": 0.35, "tap": "MeatBall"},)";
  const auto events = play("PattyMakingScene", R"([
    {"at": 1.0, "press": "Spoon"},
    {"move": "Bowl", "duration": 0.6},
    {"move": [-20, 200], "duration": 0.6},
    {"release": true},
    {"after": 0.5, "dump": "Bowl/Mince"},
    {"after": 0.5, "press": "Spoon"},
    {"move": "Bowl", "duration": 0.5},
    {"move": "Chopping Board", "duration": 0.8},
    {"release": true},
    {"wait_active": "MeatBall", "timeout": 1},)" + taps +
                                                   R"(
    {"wait_active": "NextButton", "timeout": 2},
    {"dump": "Patty"},
    {"after": 1.0, "tap": "NextButton"},
    {"after": 4.5, "quit": true}])");
  for (const nlohmann::json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_FLOAT_EQ(dumps[0]["anchoredPosition"][1].get<float>(), 26);  // the first ball fell back
  EXPECT_TRUE(dumps[1]["active"].get<bool>());
  std::map<std::string, int> sounds;
  for (const nlohmann::json& e : trace::only(events, "sound")) ++sounds[e["clip"].get<std::string>()];
  EXPECT_EQ(sounds["Sounds/drop"], 1);
  EXPECT_EQ(sounds["Sounds/scoop"], 3);  // two scoops and the ball on the board
  EXPECT_EQ(sounds["Sounds/squish"], 12);
  EXPECT_EQ(sounds["Sounds/applause"], 1);
  std::vector<std::string> scenes;
  for (const nlohmann::json& e : trace::only(events, "scene")) scenes.push_back(e["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"PattyMakingScene", "LoadingScene", "PattyGrillScene"}));
}

}  // namespace

// The stations' mascot as built into the resources: where it stands on every station at every
// checked screen shape, and the poses it takes from what the scene shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "interaction/Item.h"
#include "interaction/Mascot.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Motion.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/ShellTest.h"
#include "support/ChildScenes.h"
#include "support/ScreenBox.h"

namespace {

// Every scene a child plays after the first loading screen has the chef (or, at the final table,
// the party's guests and the chef).
constexpr size_t kFirstStation = 4;  // after the splash, the menu, the dishes and the loading screen
static_assert(std::string_view(kChildScenes[kFirstStation]) == "HammerScene");

class MascotSceneTest : public ShellTest {
 protected:
  void open(const std::string& scene, int width = 1280, int height = 720) {
    eng::EngineOptions options;
    options.width = width;
    options.height = height;
    startEngine(options);
    engine->setDrawing(false);
    if (scene == "FinalScene") {
      // The table the plating leaves behind, as the final table expects it.
      engine->prefs().SetString("Item", "Steak");
      eng::GameObject* table = world().CreateObject("Table", nullptr, true);
      table->transform().setSizeDelta({1200, 440});
      world().DontDestroyOnLoad(table);
    }
    ASSERT_TRUE(engine->scenes().LoadSceneNow(scene));
    step();
    mascots = world().FindObjectsOfType<Mascot>();
    ASSERT_FALSE(mascots.empty()) << scene;
  }
  // Every object of the scene, hidden ones too, depth first.
  void collect(eng::Transform& t, std::vector<eng::GameObject*>& out) {
    out.push_back(&t.gameObject());
    for (eng::Transform* c : t.children()) collect(*c, out);
  }
  std::vector<eng::GameObject*> everything() {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* root : world().roots()) collect(*root, out);
    return out;
  }

  std::vector<Mascot*> mascots;
};

class MascotLayoutTest : public MascotSceneTest,
                         public ::testing::WithParamInterface<std::tuple<const char*, ScreenSize>> {};

// Nothing the child drags, drops onto or taps lies under the mascot, hidden ones included (the
// next button, the meat on the grill, the settings menu), and the mascot is whole on the screen.
TEST_P(MascotLayoutTest, TheMascotCoversNoItemTargetOrButton) {
  const auto [scene, size] = GetParam();
  open(scene, size.width, size.height);
  ASSERT_FALSE(HasFatalFailure());
  for (Mascot* mascot : mascots) {
    eng::Transform* found = mascot->transform().Find("Figure/Body");
    ASSERT_NE(found, nullptr);
    const eng::Rect box = screenBox(*found, paintedPart(*found->gameObject().GetComponent<eng::Image>()->sprite));
    const std::string& who = mascot->name();
    EXPECT_GE(box.x, 0.f) << who;
    EXPECT_GE(box.y, 0.f) << who;
    EXPECT_LE(box.x + box.w, size.width) << who;
    EXPECT_LE(box.y + box.h, size.height) << who;
    for (eng::GameObject* go : everything()) {
      const bool counts =
          go->GetComponent<Item>() || go->GetComponent<eng::Collider2D>() || go->GetComponent<eng::Button>();
      if (!counts) continue;
      bool inMascot = false;
      for (eng::Transform* t = &go->transform(); t; t = t->parent()) inMascot |= t == &mascot->transform();
      if (inMascot) continue;
      const eng::Rect other = screenBox(go->transform());
      if (other.w >= 0.9f * size.width)
        continue;  // a cover over the whole scene (a dialog's dim), not a thing to aim at
      EXPECT_GT(gapBetween(box, other), 0.f) << who << " covers " << go->name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stations, MascotLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(std::begin(kChildScenes) + kFirstStation,
                                                                std::end(kChildScenes)),
                                            ::testing::ValuesIn(kCheckedScreens)),
                         [](const auto& info) {
                           const ScreenSize s = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param)) + "_" + std::to_string(s.width) + "x" +
                                  std::to_string(s.height);
                         });

// A mascot built in code with a hand, a next button and a grill bar to watch: the pose follows
// what shows, the praise is the chosen dish's, a tap winks and hops, and every hop lands exactly
// where it began.
class MascotPoseTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    makeSfx();
    eng::GameObject* canvas = makeCanvas();
    hint = makeUi("Hand", canvas);
    next = makeUi("NextButton", canvas);
    bar = makeUi("ProgressBar", canvas);
    for (eng::GameObject* g : {hint, next, bar}) g->SetActive(false);
    eng::GameObject* root = makeUi("Mascot", canvas, {-300, 0}, {128, 124});
    figure = makeUi("Figure", root, {0, 10}, {128, 124});
    eng::GameObject* body = makeUi("Body", figure, {}, {128, 124});
    body->AddComponent<eng::Image>();
    mascot = root->AddComponent<Mascot>();
    mascot->figure = figure;
    mascot->face = makeUi("Face", figure)->AddComponent<eng::Image>();
    mascot->arms = makeUi("Arms", figure)->AddComponent<eng::Image>();
    const auto look = [](float w) { return eng::Sprite::Create(nullptr, {0, 0, w, 10}); };
    mascot->faceIdle = look(1), mascot->faceWatch = look(2), mascot->faceCheer = look(3);
    mascot->faceYum = look(4), mascot->faceWink = look(5), mascot->armsDown = look(6), mascot->armsUp = look(7);
    mascot->hint = hint, mascot->nextButton = next, mascot->yumWhile = bar;
    mascot->dishes = {"Steak", "Burger"};
    mascot->praiseSounds = {clip("Test/praise-steak", 1), clip("Test/praise-burger", 1)};
    mascot->tapSound = clip("Test/tap", 0.3f);
    held = makeUi("Tongs", canvas, {200, 0})->AddComponent<Item>();
    engine->prefs().SetString("Item", "Burger");
    step();
  }
  float figureY() const { return figure->transform().localPosition().y; }

  eng::GameObject *hint = nullptr, *next = nullptr, *bar = nullptr, *figure = nullptr;
  Item* held = nullptr;
  Mascot* mascot = nullptr;
};

TEST_F(MascotPoseTest, ThePoseFollowsTheSceneAndEveryHopLandsWhereItBegan) {
  using Pose = Mascot::Pose;
  EXPECT_EQ(mascot->pose(), Pose::Idle);
  EXPECT_EQ(mascot->face->sprite, mascot->faceIdle);
  // The child holds an item to the right: watched, and leant in toward, easing back once let go.
  held->isHoldingItem = true;
  run(1);
  EXPECT_EQ(mascot->pose(), Pose::Watch);
  EXPECT_NEAR(mascot->lean(), -mascot->leanDegrees, 0.01f);
  EXPECT_FLOAT_EQ(figure->transform().localRotation(), mascot->lean());
  held->isHoldingItem = false;
  step();
  EXPECT_EQ(mascot->pose(), Pose::Idle);
  EXPECT_LT(std::abs(mascot->lean()), mascot->leanDegrees);
  run(1);
  EXPECT_NEAR(mascot->lean(), 0, 0.01f);
  hint->SetActive(true);
  step();
  EXPECT_EQ(mascot->pose(), Pose::Watch);
  bar->SetActive(true);
  step();
  EXPECT_EQ(mascot->pose(), Pose::Yum);  // the grill's smell wins over the hand
  EXPECT_EQ(mascot->face->sprite, mascot->faceYum);

  // A step done: arms up, a jump, the burger's praise, once however long the button shows.
  next->SetActive(true);
  step();
  EXPECT_EQ(mascot->pose(), Pose::Cheer);
  EXPECT_EQ(mascot->arms->sprite, mascot->armsUp);
  EXPECT_EQ(soundTimes("Test/praise-burger").size(), 1u);
  EXPECT_TRUE(soundTimes("Test/praise-steak").empty());
  run(0.15f);
  EXPECT_GT(figureY(), 10);
  run(Mascot::kCheerSeconds);
  EXPECT_FLOAT_EQ(figureY(), 10);
  EXPECT_EQ(mascot->pose(), Pose::Yum);
  EXPECT_EQ(mascot->arms->sprite, mascot->armsDown);
  EXPECT_EQ(soundTimes("Test/praise-burger").size(), 1u);

  // A tap: a wink and a hop with the tap clip; a second tap during the hop adds nothing.
  eng::PointerEvent ev;
  mascot->OnPointerDown(ev);
  step();
  EXPECT_EQ(mascot->pose(), Pose::Wink);
  mascot->OnPointerDown(ev);
  EXPECT_EQ(soundTimes("Test/tap").size(), 1u);
  run(Mascot::kWinkSeconds);
  EXPECT_FLOAT_EQ(figureY(), 10);
  EXPECT_EQ(mascot->pose(), Pose::Yum);

  // Another dish, or none, falls back to the first praise.
  engine->prefs().SetString("Item", "Drumstick");
  EXPECT_EQ(mascot->praiseSound(), mascot->praiseSounds.front());
}

// Calm motion: the faces and arms still follow the scene, but the figure never breathes, hops or
// jumps. The hammer at work is watched like a held item.
TEST_F(MascotPoseTest, UnderCalmMotionOnlyTheFaceAndArmsChange) {
  engine->prefs().SetInt(eng::kReducedMotionKey, 1);
  eng::GameObject* canvas = makeCanvas();
  eng::GameObject* root = makeUi("CalmMascot", canvas, {0, 0}, {128, 124});
  eng::GameObject* calmFigure = makeUi("CalmFigure", root, {0, 10}, {128, 124});
  Mascot* calm = root->AddComponent<Mascot>();
  calm->figure = calmFigure;
  calm->face = mascot->face;
  calm->arms = mascot->arms;
  calm->faceIdle = mascot->faceIdle, calm->faceWatch = mascot->faceWatch, calm->faceCheer = mascot->faceCheer;
  calm->faceWink = mascot->faceWink, calm->armsDown = mascot->armsDown, calm->armsUp = mascot->armsUp;
  calm->nextButton = next;
  eng::GameObject* striker = makeUi("Striker", canvas, {-500, 0});
  striker->SetActive(false);
  calm->watchWhile = striker;
  step();
  const auto still = [&] {
    EXPECT_FLOAT_EQ(calmFigure->transform().localPosition().y, 10);
    EXPECT_FLOAT_EQ(calmFigure->transform().localScale().y, 1);
  };
  run(1);
  still();
  striker->SetActive(true);
  run(1);
  EXPECT_EQ(calm->pose(), Mascot::Pose::Watch);
  EXPECT_GT(calm->lean(), 0);  // the striker is to its left
  striker->SetActive(false);
  next->SetActive(true);
  step();
  EXPECT_EQ(calm->pose(), Mascot::Pose::Cheer);
  run(0.15f);
  still();
  eng::PointerEvent ev;
  calm->OnPointerDown(ev);
  run(Mascot::kHopSeconds / 2);
  still();
}

// At the final table the guests cheer one after the other as the dish arrives, the party's cheer
// once; a tap on a guest makes it cheer again with its own clip; the rating dialog comes as before.
TEST_F(MascotSceneTest, TheGuestsCheerAsTheDishArrivesAndATapMakesOneCheer) {
  open("FinalScene");
  ASSERT_FALSE(HasFatalFailure());
  Mascot* bunny = world().Find("Bunny")->GetComponent<Mascot>();
  Mascot* bear = world().Find("Bear")->GetComponent<Mascot>();
  ASSERT_TRUE(bunny && bear);
  run(0.45f);
  EXPECT_EQ(bunny->pose(), Mascot::Pose::Cheer);
  EXPECT_EQ(bear->pose(), Mascot::Pose::Idle);
  run(0.35f);
  EXPECT_EQ(bear->pose(), Mascot::Pose::Cheer);
  EXPECT_EQ(soundCount("Sounds/cheerParty"), 1);
  run(Mascot::kCheerSeconds);
  EXPECT_EQ(bunny->pose(), Mascot::Pose::Idle);
  EXPECT_EQ(bear->pose(), Mascot::Pose::Idle);
  EXPECT_TRUE(world().Find("RateDialog")->activeSelf());
  eng::PointerEvent ev;
  bear->OnPointerDown(ev);
  step();
  EXPECT_EQ(bear->pose(), Mascot::Pose::Cheer);
  EXPECT_EQ(bunny->pose(), Mascot::Pose::Idle);
  EXPECT_EQ(soundCount("Sounds/cheerMarimba"), 1);
  EXPECT_EQ(soundCount("Sounds/cheerParty"), 1);
}

}  // namespace

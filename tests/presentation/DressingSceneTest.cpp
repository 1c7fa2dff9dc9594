/*
 * Drives the plating scene frame by frame on a hand-built object tree, checking which dish ends up
 * on the plate and when the decorations bounce. The fixture only builds and wires the objects; the
 * scene starts at a test's first step, so whatever it should read at its start must be stored
 * before that. The parameterised test stores a dish name and looks at the result after one frame.
 * The timing test starts the scene and then samples the decorations' scales around each expected
 * bounce.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/object/Transform.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Image.h"
#include "presentation/DressingScene.h"
#include "shell/SettingsButton.h"
#include "shell/ShellTest.h"

namespace {

// A plating scene built in code: the table "Table" with its plate area (the hidden steak and
// drumstick) and three decorations at scale 1.3 (so that a bounce shows), the lights, the
// settings button, and a carried-over "Burger" and "Sandwich" as roots at (400, 10).
class DressingSceneTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    makeSfx();
    eng::GameObject* canvas = makeCanvas();
    scene = world().CreateObject("SceneManager")->AddComponent<DressingScene>();
    table = makeUi("Table", canvas, {0, -150}, {900, 300});
    plateArea = makeUi("PlateArea", table, {0, 40}, {400, 200});
    steak = makeUi("Steak", plateArea);
    leg = makeUi("ChickenLeg", plateArea);
    // Both start hidden, so finding one active after the first step shows that the scene switched
    // it on.
    steak->SetActive(false);
    leg->SetActive(false);
    eng::GameObject* items = makeUi("Items", table);
    for (const char* name : {"Cup", "Jar", "Flag"}) {
      eng::GameObject* d = makeUi(name, items);
      d->transform().setLocalScale({1.3f, 1.3f, 1.3f});
      decorations.push_back(d);
    }
    eng::GameObject* settingsObject = makeUi("SettingsButton", canvas, {500, 250});
    next = makeUi("NextButton", settingsObject);
    settings = settingsObject->AddComponent<SettingsButton>();
    settings->nextButton = next;
    settings->applaudeSound = clip("Test/applause");
    next->SetActive(false);
    // Both stacks exist in every test, so a case can also check that the one not chosen stays a
    // root at scale 1.
    for (const char* name : {"Burger", "Sandwich"}) {
      eng::GameObject* stack = world().CreateObject(name, nullptr, true);
      stack->transform().setAnchoredPosition({400, 10});
    }
    scene->table = table;
    scene->steak = steak;
    scene->chickenLeg = leg;
    scene->items = items;
    scene->lights = makeUi("Lights", canvas)->AddComponent<eng::Image>();
    scene->settingsButton = settings;
    scene->plateSound = clip("Test/plate");
  }
  // The limit sits just under the resting 1.3. A finished bounce leaves the scale at 1, so this
  // stays true until rest() is called.
  bool bounced(int i) const { return decorations[i]->transform().localScale().x < 1.29f; }
  void rest() {
    for (eng::GameObject* d : decorations) d->transform().setLocalScale({1.3f, 1.3f, 1.3f});
  }

  DressingScene* scene = nullptr;
  eng::GameObject *table = nullptr, *plateArea = nullptr, *steak = nullptr, *leg = nullptr, *next = nullptr;
  std::vector<eng::GameObject*> decorations;
  SettingsButton* settings = nullptr;
};

struct Plating {
  const char* item;
  bool steak, leg;
  const char* stack;                    // the carried-over object that moves onto the plate, if any
  // Read only when stack is set, so a row that names a stack must give a place too.
  std::optional<eng::Vec2> stackPlace;  // its anchored position there
};

class DressingPlatingTest : public DressingSceneTest, public ::testing::WithParamInterface<Plating> {};

TEST_P(DressingPlatingTest, PlacesTheStoredDishByItsExactNameAndOffersNextAtOnce) {
  const Plating& c = GetParam();
  engine->prefs().SetString("Item", c.item);
  step();
  EXPECT_EQ(steak->activeSelf(), c.steak);
  EXPECT_EQ(leg->activeSelf(), c.leg);
  for (const char* name : {"Burger", "Sandwich"}) {
    SCOPED_TRACE(name);
    eng::Transform& t = world().Find(name)->transform();
    // The null check has to come first, because comparing a std::string with a null char pointer
    // is undefined.
    if (c.stack && std::string(name) == c.stack) {
      EXPECT_EQ(t.parent(), &plateArea->transform());
      EXPECT_FLOAT_EQ(t.localScale().z, 0.5f);
      EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
      EXPECT_FLOAT_EQ(t.anchoredPosition().x, c.stackPlace->x);
      EXPECT_FLOAT_EQ(t.anchoredPosition().y, c.stackPlace->y);
    } else {
      EXPECT_EQ(t.parent(), nullptr);
      EXPECT_FLOAT_EQ(t.localScale().x, 1);
    }
  }
  // The next button at once, to the final table, without the celebration.
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(settings->nextSceneName(), "FinalScene");
  EXPECT_EQ(soundCount("Test/applause"), 0);
  EXPECT_EQ(soundCount("Test/plate"), 1);  // the plate set down, whatever lies on it
}

// The lower-case rows prove the match is case-sensitive: "burger" leaves both stacks as roots, yet
// the next button and the plate sound are still expected.
INSTANTIATE_TEST_SUITE_P(Dishes, DressingPlatingTest,
                         ::testing::Values(Plating{"Steak", true, false, nullptr, {}},
                                           Plating{"Drumstick", false, true, nullptr, {}},
                                           Plating{"Burger", false, false, "Burger", eng::Vec2{-30, 87}},
                                           Plating{"Sandwich", false, false, "Sandwich", eng::Vec2{-27, 87}},
                                           Plating{"steak", false, false, nullptr, {}},
                                           Plating{"burger", false, false, nullptr, {}},
                                           Plating{"", false, false, nullptr, {}}));

TEST_F(DressingSceneTest, TheDecorationsBounceAtOneSecondThenEveryFiveATenthApart) {
  step();  // the scene starts: time counts from here
  // Time reached so far, which lets runTo take absolute times: going from 1.8 to 5.95 runs 4.15 s.
  // Times must therefore never decrease.
  float now = 0;
  const auto runTo = [&](float t) {
    run(t - now);
    now = t;
  };
  // Each start is pinned to within 0.05 s. For the wave at 6, nothing has moved at 5.95, only the
  // first has at 6.05, the second joins by 6.15 and the third by 6.25.
  for (const float wave : {1.f, 6.f, 11.f}) {
    SCOPED_TRACE(wave);
    runTo(wave - 0.05f);
    EXPECT_FALSE(bounced(0));
    runTo(wave + 0.05f);
    EXPECT_TRUE(bounced(0));
    EXPECT_FALSE(bounced(1));
    runTo(wave + 0.15f);
    EXPECT_TRUE(bounced(1));
    EXPECT_FALSE(bounced(2));
    runTo(wave + 0.25f);
    EXPECT_TRUE(bounced(2));
    // The third starts 0.2 s into the wave and ends at 0.7 s, so by 0.8 s all have settled.
    runTo(wave + 0.8f);  // 0.5 s each with ease-out-bounce, ending at 1
    for (eng::GameObject* d : decorations) EXPECT_FLOAT_EQ(d->transform().localScale().y, 1);
    // Without this the scales would stay at 1 and the next wave's first check would already see a
    // bounce.
    rest();
  }
}

}  // namespace

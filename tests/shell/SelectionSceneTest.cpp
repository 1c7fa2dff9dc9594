/*
 * Checks the dish menu of the real selection scene: its badges, the bouncing buttons, and what
 * choosing a dish stores before the loading screen takes over. Most tests load the scene into the
 * fixture's engine and send it messages, while the last one plays a script through the runner and
 * judges it by the trace alone. A choice is passed on in two ways, as stored settings and as the
 * static fields of Constants, and both are checked.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "platform/object/World.h"
#include "platform/runner/Runner.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Prefs.h"
#include "services/Constants.h"
#include "shell/SelectionScene.h"
#include "shell/ShellTest.h"

namespace {

// In the order of the dish numbers, with number 1 at index 0. Several tests use the index to match
// buttons and expected values.
const char* const kDishNames[] = {"Steak", "Burger", "Sandwich", "Drumstick"};

// The real selection scene from the built resources.
class SelectionSceneTest : public ShellTest {
 protected:
  // The Constants fields are static and outlive the engine, so a choice made in one test would
  // still be there in the next.
  void SetUp() override {
    ShellTest::SetUp();
    Constants::sceneToLoad.clear();
    Constants::showAdOnLoad = false;
  }
  // The step gives the scene its first frame, after which lastPopped can already be read. The
  // pointer returned belongs to this load and is of no use after another load or a restart.
  SelectionScene* load() {
    EXPECT_TRUE(engine->scenes().LoadSceneNow("SelectionScene"));
    step();
    return world().Find("SceneManager")->GetComponent<SelectionScene>();
  }
  eng::GameObject* dish(const char* name) { return &world().Find("Menu")->transform().Find(name)->gameObject(); }
  // The badge is the first child of its dish button, so adding another child in front of it in the
  // scene would break this.
  bool badgeShown(const char* name) { return dish(name)->transform().GetChild(0)->gameObject().activeSelf(); }
};

TEST_F(SelectionSceneTest, FinishedDishesShowTheirBadgesAfterTheAppRestarts) {
  load();
  for (const char* name : kDishNames) EXPECT_FALSE(badgeShown(name)) << name;
  // The final table stores 1 under the dish's name; then the process ends and starts again.
  engine->prefs().SetInt("Steak", 1);
  engine->prefs().SetInt("Sandwich", 1);
  // The stored settings must survive the restart, while the objects of the first load don't; hence
  // the second load.
  restartEngine();
  load();
  const bool expected[] = {true, false, true, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(badgeShown(kDishNames[i]), expected[i]) << kDishNames[i];
  EXPECT_EQ(engine->prefs().GetInt("isFromGamePlay"), 1);
}

TEST_F(SelectionSceneTest, TheDishButtonsAreTheMenusChildrenInTableOrder) {
  load();
  eng::Transform& menu = world().Find("Menu")->transform();
  ASSERT_EQ(menu.childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(menu.GetChild(i)->gameObject().name(), kDishNames[i]);
    // Dish numbers start at 1 and children at 0. The button's place in the menu and its row in the
    // table have to agree, or a tap would choose another dish.
    EXPECT_STREQ(SelectionScene::DishOf(i + 1)->name, kDishNames[i]);
  }
}

class SelectionPopTest : public SelectionSceneTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(SelectionPopTest, PopsEveryTwoSecondsNeverTheSameButtonTwiceInARow) {
  eng::EngineOptions options;
  options.seed = GetParam();
  startEngine(options);
  engine->setDrawing(false);
  SelectionScene* scene = load();
  eng::Transform& menu = world().Find("Menu")->transform();
  // The first pop has happened by the end of load, so the list starts with it and the loop adds 79
  // more.
  std::vector<int> popped{scene->lastPopped()};
  constexpr float dt = 0.05f;
  for (int pop = 1; pop < 80; ++pop) {
    // Half a second after the pop's 1 s delay the bounce is under way: the button is below full size.
    run(1.2f, dt);
    // The button popped last is the one in motion now. Each round runs 1.2 s and 0.8 s, exactly
    // one period of two seconds, so the check falls at the same point of every bounce.
    EXPECT_LT(menu.GetChild(popped.back())->localScale().x, 1.f) << "pop " << pop;
    run(0.8f, dt);
    popped.push_back(scene->lastPopped());
  }
  std::set<int> seen;
  seen.insert(popped[0]);
  for (size_t i = 1; i < popped.size(); ++i) {
    seen.insert(popped[i]);
    EXPECT_NE(popped[i], popped[i - 1]) << "pop " << i;
  }
  // Avoiding a repeat alone would also allow two buttons taking turns; over 80 pops all four must
  // have had one.
  EXPECT_EQ(seen.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SelectionPopTest, ::testing::Values(1u, 7u, 12345u));

struct DishCase {
  int num;
  const char* item;
  const char* firstScene;
};
class SelectionDishTest : public SelectionSceneTest, public ::testing::WithParamInterface<DishCase> {};

TEST_P(SelectionDishTest, ChoosingADishStoresItAndGoesThroughTheLoadingScreenWithAnAd) {
  engine->prefs().SetInt("isFromGamePlay", 0);
  load();
  // Loading the scene sets this to 1, so it is put back to 0 here. The 1 found after the click is
  // then the click's own.
  engine->prefs().SetInt("isFromGamePlay", 0);
  world().Find("SceneManager")->SendMessage("MenuButtonClicked", GetParam().num);
  EXPECT_EQ(engine->prefs().GetString("Item"), GetParam().item);
  EXPECT_EQ(engine->prefs().GetInt("isFromGamePlay"), 1);
  EXPECT_EQ(Constants::sceneToLoad, GetParam().firstScene);
  EXPECT_TRUE(Constants::showAdOnLoad);
  EXPECT_EQ(soundCount("Sounds/button"), 1);
  // The choice is stored within the message, but the scene changes only in the frame that follows.
  step();
  EXPECT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
}

INSTANTIATE_TEST_SUITE_P(Table, SelectionDishTest,
                         ::testing::Values(DishCase{1, "Steak", "HammerScene"},
                                           DishCase{2, "Burger", "MinceMixingScene"},
                                           DishCase{3, "Sandwich", "ChickenBreastMarinatingScene"},
                                           DishCase{4, "Drumstick", "ChickenLegMarinatingScene"}));

class SelectionBadNumberTest : public SelectionSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(SelectionBadNumberTest, ANumberOutsideTheTableLogsAndStays) {
  load();
  world().Find("SceneManager")->SendMessage("MenuButtonClicked", GetParam());
  step();
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Error, "no dish has the number"));
  EXPECT_EQ(engine->scenes().activeSceneName(), "SelectionScene");
  EXPECT_FALSE(Constants::showAdOnLoad);
  EXPECT_EQ(engine->prefs().GetString("Item"), "");
}

// 0 and 5 are the nearest numbers outside the table of 1 to 4, and -1 covers the negative side.
INSTANTIATE_TEST_SUITE_P(Numbers, SelectionBadNumberTest, ::testing::Values(0, 5, -1));

// From start-up to the loading screen as a child plays it, through the runner and its trace.
TEST_F(SelectionSceneTest, FromTheSplashThroughTheMenusToTheLoadingScreen) {
  engine.reset();  // the runner makes its own engine
  std::ofstream(dir / "script.json") << R"([
    {"wait_scene": "MainMenuScene", "timeout": 6},
    {"after": 0.5, "tap": "AcceptButton"},
    {"after": 0.5, "tap": "PlayButton"},
    {"wait_scene": "SelectionScene", "timeout": 2},
    {"after": 0.5, "tap": "Menu/Burger"},
    {"wait_scene": "LoadingScene", "timeout": 2},
    {"after": 4.5, "quit": true}])";
  std::ostringstream out, err;
  // The trace goes to the file that events and sceneLoads read. The fixture's engine is gone by
  // now, so the checks below may use only the trace and not the world.
  const int code = eng::runWithArgs(
      {"run", "--headless", "--scene", "SplashScene", "--seed", "3", "--script", (dir / "script.json").string(),
       "--trace", (dir / "trace.jsonl").string(), "--prefs", (dir / "prefs.json").string()},
      out, err);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"SplashScene", "MainMenuScene", "SelectionScene", "LoadingScene",
                                                    "MinceMixingScene"}));
  bool storedBurger = false;
  for (const auto& e : events("pref")) storedBurger |= e["key"] == "Item" && e["value"] == "Burger";
  EXPECT_TRUE(storedBurger);
  // The loading screen hands over to the burger's first station without a fault.
  for (const auto& e : events("log")) EXPECT_NE(e["level"], "error") << e.dump();
  int musicStarts = 0;
  // The comparison counts as 1 or 0. One start in all means the music plays on through the scene
  // changes.
  for (const auto& e : events("music")) musicStarts += e["op"] == "play";
  EXPECT_EQ(musicStarts, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/object/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "presentation/FinalScene.h"
#include "services/Constants.h"
#include "shell/DialogsScript.h"
#include "shell/OwnResourcesTest.h"
#include "shell/SettingsButton.h"
#include "shell/ShellTest.h"
#include "support/ScreenBox.h"

namespace {

// A final table built in code: the board holds Back, Cloth, the placeholder RefTable (anchors
// (0.5, 0.2), anchored at (15, -40)) and Fence; the menu's first child holds four buttons at scale
// 1.3 (so that a bounce shows); the carried "Table" is a root stretched over its parent.
class FinalSceneTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    makeSfx();
    eng::GameObject* canvas = makeCanvas();
    scene = world().CreateObject("SceneManager")->AddComponent<FinalScene>();
    board = makeUi("Board", canvas, {0, 0}, {1280, 720});
    makeUi("Back", board);
    makeUi("Cloth", board);
    eng::GameObject* ref = makeUi("RefTable", board, {}, {900, 300});
    ref->transform().setAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    ref->transform().setAnchoredPosition({15, -40});
    makeUi("Fence", board);
    eng::GameObject* menu = makeUi("Menu", canvas, {0, 280}, {600, 120});
    eng::GameObject* buttons = makeUi("Buttons", menu);
    for (const char* name : {"HomeButton", "RateButton", "CameraButton", "LikeButton"}) {
      eng::GameObject* b = makeUi(name, buttons);
      b->transform().setLocalScale({1.3f, 1.3f, 1.3f});
      menuButtons.push_back(b);
    }
    eng::GameObject* dialogsObject = world().CreateObject("Dialogs");
    rateDialog = makeUi("RateDialog", canvas);
    rateDialog->SetActive(false);
    auto* dialogs = dialogsObject->AddComponent<DialogsScript>();
    dialogs->rateDialog = rateDialog;
    table = world().CreateObject("Table", nullptr, true);
    table->transform().setAnchors({0, 0}, {1, 1});
    table->transform().setAnchoredPosition({300, 300});
    scene->refTable = ref;
    scene->menu = menu;
    scene->dialogs = dialogs;
  }
  bool bounced(int i) const { return menuButtons[i]->transform().localScale().x < 1.29f; }

  FinalScene* scene = nullptr;
  eng::GameObject *board = nullptr, *table = nullptr, *rateDialog = nullptr;
  std::vector<eng::GameObject*> menuButtons;
};

class FinalDishTest : public FinalSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FinalDishTest, MarksTheStoredDishFinishedClearsTheGamePlayFlagAndPlacesTheTable) {
  const std::string dish = GetParam();
  eng::Prefs& prefs = engine->prefs();
  prefs.SetString("Item", dish);
  prefs.SetInt("isFromGamePlay", 1);
  step();
  for (const char* key : {"Steak", "Burger", "Sandwich", "Drumstick"}) EXPECT_EQ(prefs.GetInt(key), dish == key) << key;
  EXPECT_EQ(prefs.GetInt(dish), 1);  // the empty key too: it marks no dish
  EXPECT_EQ(prefs.GetInt("isFromGamePlay"), 0);
  eng::Transform& t = table->transform();
  ASSERT_EQ(t.parent(), &board->transform());
  EXPECT_EQ(t.GetSiblingIndex(), 2);
  EXPECT_EQ(board->transform().GetChild(3)->gameObject().name(), "RefTable");
  EXPECT_FLOAT_EQ(t.anchorMin().y, 0.2f);
  EXPECT_FLOAT_EQ(t.anchorMax().x, 0.5f);
  EXPECT_FLOAT_EQ(t.anchorMax().y, 0.2f);
  EXPECT_FLOAT_EQ(t.anchoredPosition().x, 15);
  EXPECT_FLOAT_EQ(t.anchoredPosition().y, -40);
}

INSTANTIATE_TEST_SUITE_P(Dishes, FinalDishTest, ::testing::Values("Burger", "Drumstick", ""));

TEST_F(FinalSceneTest, OffersTheRatingAtTwoSecondsAndBouncesTheMenuFromThreeSecondsEveryThree) {
  step();  // the scene starts: time counts from here
  float now = 0;
  const auto runTo = [&](float t) {
    run(t - now);
    now = t;
  };
  runTo(1.95f);
  EXPECT_FALSE(rateDialog->activeSelf());
  runTo(2.05f);
  EXPECT_TRUE(rateDialog->activeSelf());
  for (const float wave : {3.f, 6.f, 9.f}) {
    SCOPED_TRACE(wave);
    runTo(wave - 0.05f);
    EXPECT_FALSE(bounced(0));
    for (int i = 0; i < 4; ++i) {
      runTo(wave + 0.05f + 0.1f * i);  // button i starts 0.1 s after the one before
      EXPECT_TRUE(bounced(i)) << i;
      if (i < 3) {
        EXPECT_FALSE(bounced(i + 1)) << i + 1;
      }
    }
    runTo(wave + 0.9f);
    for (eng::GameObject* b : menuButtons) {
      EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
      b->transform().setLocalScale({1.3f, 1.3f, 1.3f});
    }
  }
}

TEST_F(FinalSceneTest, HomeGoesStraightToTheSelectionScene) {
  Constants::sceneToLoad = "Elsewhere";
  step();
  scene->HomeClicked();
  step();
  EXPECT_EQ(sceneLoads(), std::vector<std::string>{"SelectionScene"});
  EXPECT_EQ(Constants::sceneToLoad, "Elsewhere");
  EXPECT_EQ(soundCount("Test/button"), 1);
}

// The plating and final scenes as scene files: next on the plating scene carries the table, with
// the carried-over burger on its plate, through the loading scene into the final table.
class TableCarryTest : public OwnResourcesTest {
 protected:
  void SetUp() override {
    OwnResourcesTest::SetUp();
    write("Scenes/DressingScene.json", R"({ "version": 1, "objects": [
      { "name": "Main Camera", "position": [0, 0, -10], "components": [{ "type": "Camera" }] },
      { "name": "Sfx", "components": [{ "type": "AudioSource" }, { "type": "Sfx" }] },
      { "name": "Burger", "persistent": true, "rect": { "anchoredPosition": [400, 10] } },
      { "name": "SceneManager", "components": [{ "type": "DressingScene", "table": "Canvas/Table",
        "steak": "Canvas/Table/PlateArea/Steak", "chickenLeg": "Canvas/Table/PlateArea/ChickenLeg",
        "items": "Canvas/Table/Items", "lights": "Canvas/Lights", "settingsButton": "Canvas/SettingsButton" }] },
      { "name": "Canvas", "rect": {}, "components": [{ "type": "Canvas" }], "children": [
        { "name": "Lights", "rect": {}, "components": [{ "type": "Image" }] },
        { "name": "Table", "rect": { "anchoredPosition": [0, -150], "sizeDelta": [900, 300] }, "children": [
          { "name": "PlateArea", "rect": { "anchoredPosition": [0, 40] }, "children": [
            { "name": "Steak", "active": false, "rect": {} },
            { "name": "ChickenLeg", "active": false, "rect": {} } ] },
          { "name": "Items", "rect": {}, "children": [{ "name": "Cup", "rect": {} }] } ] },
        { "name": "SettingsButton", "rect": {}, "components": [{ "type": "SettingsButton",
          "nextButton": "Canvas/SettingsButton/NextButton",
          "additionalEventOnNextClick": [{ "target": "SceneManager", "op": "OnNextClick" }] }],
          "children": [{ "name": "NextButton", "rect": {} }] } ] } ] })");
    write("Scenes/FinalScene.json", R"({ "version": 1, "objects": [
      { "name": "Main Camera", "position": [0, 0, -10], "components": [{ "type": "Camera" }] },
      { "name": "Sfx", "components": [{ "type": "AudioSource" }, { "type": "Sfx" }] },
      { "name": "Dialogs", "components": [{ "type": "DialogsScript", "rateDialog": "Canvas/RateDialog" }] },
      { "name": "SceneManager", "components": [{ "type": "FinalScene", "refTable": "Canvas/Board/RefTable",
        "menu": "Canvas/Menu", "dialogs": "Dialogs" }] },
      { "name": "Canvas", "rect": {}, "components": [{ "type": "Canvas" }], "children": [
        { "name": "Board", "rect": { "sizeDelta": [1280, 720] }, "children": [
          { "name": "Back", "rect": {} }, { "name": "Cloth", "rect": {} },
          { "name": "RefTable", "rect": { "anchorMin": [0.5, 0.25], "anchorMax": [0.5, 0.25],
            "anchoredPosition": [20, -10], "sizeDelta": [900, 300] } },
          { "name": "Fence", "rect": {} } ] },
        { "name": "Menu", "rect": {}, "children": [{ "name": "Buttons", "rect": {} }] },
        { "name": "RateDialog", "active": false, "rect": {} } ] } ] })");
  }
};

TEST_F(TableCarryTest, TheTableWithItsDishIsAdoptedByTheFinalTableAfterTheLoads) {
  engine->prefs().SetString("Item", "Burger");
  ASSERT_TRUE(engine->scenes().LoadSceneNow("DressingScene"));
  step();
  world().Find("SettingsButton")->GetComponent<SettingsButton>()->NextClicked();
  step();
  ASSERT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
  eng::GameObject* table = world().Find("Table");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->transform().parent(), nullptr);
  EXPECT_EQ(world().Find("Lights"), nullptr);  // the rest of the plating scene has gone
  EXPECT_EQ(Constants::sceneToLoad, "FinalScene");
  engine->scenes().LoadScene(Constants::sceneToLoad);
  step(2);  // the load at the end of one frame, the final table's start in the next
  ASSERT_EQ(engine->scenes().activeSceneName(), "FinalScene");
  ASSERT_EQ(world().Find("Table"), table);
  eng::Transform& t = table->transform();
  EXPECT_EQ(t.parent(), &world().Find("Board")->transform());
  EXPECT_EQ(t.GetSiblingIndex(), 2);
  EXPECT_FLOAT_EQ(t.anchorMin().y, 0.25f);
  EXPECT_FLOAT_EQ(t.anchoredPosition().x, 20);
  EXPECT_FLOAT_EQ(t.anchoredPosition().y, -10);
  EXPECT_FALSE(table->persistent());  // it now ends with the final scene
  eng::GameObject* burger = world().Find("Burger");
  ASSERT_NE(burger, nullptr);
  EXPECT_EQ(burger->transform().parent(), &world().Find("PlateArea")->transform());
  EXPECT_EQ(engine->prefs().GetInt("Burger"), 1);
  EXPECT_EQ(logged(eng::Log::Level::Error), std::vector<std::string>{});
}

// The final table as built into the resources, started at a screen size with the table that the
// plating scene leaves behind.
class FinalSceneFileTest : public ShellTest {
 protected:
  void open(int width, int height) {
    eng::EngineOptions options;
    options.width = width;
    options.height = height;
    startEngine(options);
    engine->setDrawing(false);
    engine->prefs().SetString("Item", "Steak");
    eng::GameObject* table = world().CreateObject("Table", nullptr, true);
    table->transform().setSizeDelta({1200, 440});
    world().DontDestroyOnLoad(table);
    ASSERT_TRUE(engine->scenes().LoadSceneNow("FinalScene"));
    step();
  }
};

// The column already offers home, rate, camera and like, and a restart would reload the table
// without the dish carried in: the settings menu flies out the two switches and nothing else.
TEST_F(FinalSceneFileTest, TheSettingsMenuOffersOnlyTheSwitchesBesideTheColumn) {
  open(1280, 720);
  auto* s = world().Find("SettingsButton")->GetComponent<SettingsButton>();
  s->SettingsClicked();
  run(0.5f);
  ASSERT_TRUE(s->menuOpen());
  std::vector<std::string> shown, ops;
  for (eng::Transform* child : s->transform().children()) {
    eng::GameObject& b = child->gameObject();
    if (!b.activeInHierarchy()) continue;
    shown.push_back(b.name());
    if (auto* button = b.GetComponent<eng::Button>())
      for (const eng::EventBinding& e : button->onClick->bindings) ops.push_back(e.op);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"MusicButton", "SoundButton"}));
  EXPECT_EQ(ops, (std::vector<std::string>{"MusicClicked", "SoundClicked"}));
  s->SettingsClicked();
  run(0.5f);
  for (eng::Transform* child : s->transform().children())
    EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name();
  eng::GameObject* table = world().Find("Table");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->transform().parent(), world().Find("RefTable")->transform().parent());
  EXPECT_EQ(logged(eng::Log::Level::Error), std::vector<std::string>{});
}

class FinalSceneLayoutTest : public FinalSceneFileTest, public ::testing::WithParamInterface<ScreenSize> {};

// The rating dialog opens over the table at 2 s and has grown to its size 0.35 s later; the column
// beside it stays on the screen, clear of the dialog's board by at least 10 pixels, and out of the
// bottom 40 canvas units; each of its buttons is at least 120 canvas units across, as a child's
// finger needs.
TEST_P(FinalSceneLayoutTest, TheColumnStaysClearOfTheRatingDialog) {
  const ScreenSize size = GetParam();
  open(size.width, size.height);
  run(2.5f);
  eng::GameObject* rate = world().Find("RateDialog");
  ASSERT_TRUE(rate && rate->activeSelf());
  const eng::Rect board = screenBox(*rate->transform().Find("Board"));
  const float pixelsPerUnit = size.height / 720.f;
  eng::GameObject* menu = world().Find("SceneManager")->GetComponent<FinalScene>()->menu.get();
  ASSERT_NE(menu, nullptr);
  for (eng::Transform* button : menu->transform().GetChild(0)->children()) {
    const eng::Rect box = screenBox(*button);
    const std::string& name = button->gameObject().name();
    EXPECT_GE(gapBetween(box, board), 10.f) << name;
    EXPECT_GE(box.x, 0.f) << name;
    EXPECT_GE(box.y, 0.f) << name;
    EXPECT_LE(box.y + box.h, size.height - 40 * pixelsPerUnit) << name;
    EXPECT_GE(button->rectSize().x, 120.f) << name;
    EXPECT_GE(button->rectSize().y, 120.f) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FinalSceneLayoutTest, ::testing::ValuesIn(kCheckedScreens), screenName);

}  // namespace

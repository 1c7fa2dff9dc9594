/*
 * Takes the grown-ups' corner through real use on the main menu: the lock, the gate, a tile, a
 * choice, and then a look at what was stored, shown and traced. openCorner() covers the way in.
 * corner() and choice() look their objects up on each call, because pages and the corner itself
 * come and go, and give null when there is nothing to find. Choices are kept in the preferences,
 * from where the tests follow them to the rows, the mixer and the next start.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/GrownUp.h"
#include "shell/CornerChoice.h"
#include "shell/GrownUpsCorner.h"
#include "shell/RealSceneTest.h"

namespace {

// The real main menu; the corner opened through its lock and the gate.
class GrownUpsCornerTest : public RealSceneTest {
 protected:
  // The pairs in `stored` are preferences the menu starts with. The tap only raises the gate;
  // after the gate is passed one step has to run before the corner is looked for.
  void openCorner(const std::vector<std::pair<std::string, int>>& stored = {}) {
    startOn("MainMenuScene", stored);
    tap("GrownUpsButton");
    ASSERT_TRUE(passParentalGate(world()));
    step();
    ASSERT_NE(corner(), nullptr);
  }
  GrownUpsCorner* corner() {
    eng::GameObject* go = world().Find("GrownUpsCorner");
    return go ? go->GetComponent<GrownUpsCorner>() : nullptr;
  }
  // Null both when the row is not found and when it has no CornerChoice.
  CornerChoice* choice(const std::string& row) {
    eng::GameObject* go = shown(row);
    return go ? go->GetComponent<CornerChoice>() : nullptr;
  }
};

TEST_F(GrownUpsCornerTest, TheLockOpensTheCornerOnlyBehindTheGate) {
  startOn("MainMenuScene");
  tap("GrownUpsButton");
  EXPECT_EQ(corner(), nullptr) << "a child's tap on the lock opens nothing by itself";
  EXPECT_TRUE(isShown("ParentalGate"));
  tap("ParentalGate/Card/CloseButton");
  EXPECT_FALSE(isShown("ParentalGate"));
  EXPECT_EQ(corner(), nullptr) << "the gate's cross leaves the corner shut";
  tap("GrownUpsButton");
  ASSERT_TRUE(passParentalGate(world()));
  step();
  ASSERT_NE(corner(), nullptr);
  // Page 0 holds the tiles. The rows belong to the pages behind them, so none of the sound rows
  // may show yet.
  EXPECT_EQ(corner()->page(), 0);
  EXPECT_TRUE(isShown("Home/SoundTile"));
  EXPECT_FALSE(isShown("Sound/Music"));
}

// One choice to try: the tile that leads to the page, the row on it, the button counted from 0,
// and the preference it must set. Button and value are different things: button 3 of
// Modes/ScanStep stores 30.
struct ChoiceCase {
  const char* tile;
  const char* row;
  int button;
  const char* key;
  int value;
};

class CornerChoiceTest : public GrownUpsCornerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CornerChoiceTest, EachChoiceIsStoredShownAndTraced) {
  const ChoiceCase c = GetParam();
  openCorner();
  tap(std::string("Home/") + c.tile);
  // Object names count from 1 and the table from 0, so button 1 of Sound/Music is
  // "Sound/Music/Choice2".
  const std::string button = std::string(c.row) + "/Choice" + std::to_string(c.button + 1);
  tap(button);
  // The fallback of -1 tells a key that was not written from a stored 0, which two of the cases
  // expect.
  EXPECT_EQ(engine->prefs().GetInt(c.key, -1), c.value);
  CornerChoice* row = choice(c.row);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->chosen(), c.button);
  // Comparing both sides for each button catches a second one lit as well as the right one left
  // dark.
  for (size_t i = 0; i < row->buttons.size(); ++i)
    EXPECT_EQ(row->buttons[i]->sprite == row->chosenSprite, static_cast<int>(i) == c.button) << "button " << i;
  bool traced = false;
  // Looks for one matching event among all that were traced, so other preference changes do not
  // disturb it.
  for (const auto& e : events("pref")) traced = traced || (e["key"] == c.key && e["value"] == c.value);
  EXPECT_TRUE(traced) << c.key;
}

// The tests are named after the keys, so a key may stand in this table only once.
INSTANTIATE_TEST_SUITE_P(Rows, CornerChoiceTest,
                         ::testing::Values(ChoiceCase{"SoundTile", "Sound/Music", 1, "MusicVolume", 25},
                                           ChoiceCase{"SoundTile", "Sound/Sounds", 0, "SoundVolume", 0},
                                           ChoiceCase{"ModesTile", "Modes/TapToPlace", 0, "TapToPlace", 0},
                                           ChoiceCase{"ModesTile", "Modes/SwitchScan", 1, "SwitchScan", 1},
                                           ChoiceCase{"ModesTile", "Modes/ScanStep", 3, "ScanTenths", 30},
                                           ChoiceCase{"ModesTile", "Modes/CalmMotion", 1, "ReducedMotion", 1},
                                           ChoiceCase{"RestTile", "Rest/Minutes", 2, "RestMinutes", 20}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.key); });

TEST_F(GrownUpsCornerTest, TheLanguageIsStoredAsItsCodeAndTheDeviceChoiceAsNone) {
  openCorner();
  tap("Home/LanguageTile");
  EXPECT_EQ(choice("Language/Choices")->chosen(), 0) << "with nothing stored, the device's language";
  // Choice10 is index 9 of the row; what gets stored is the language code and not the index.
  tap("Language/Choices/Choice10");
  EXPECT_EQ(engine->prefs().GetString("Language"), "ru");
  tap("Language/Choices/Choice1");
  // Going back to the device's language keeps the key, so HasKey alone cannot tell whether a
  // language was picked.
  EXPECT_TRUE(engine->prefs().HasKey("Language"));
  EXPECT_EQ(engine->prefs().GetString("Language"), "");
}

TEST_F(GrownUpsCornerTest, WithNothingStoredEachRowShowsTheGamesDefault) {
  openCorner();
  const std::pair<const char*, int> defaults[] = {
      {"Sound/Music", 4},    {"Sound/Sounds", 4},     {"Modes/TapToPlace", 1}, {"Modes/SwitchScan", 0},
      {"Modes/ScanStep", 1}, {"Modes/CalmMotion", 0}, {"Rest/Minutes", 0},
  };
  // Opens the pages in turn and compares only the rows that show on each; the others are passed
  // over.
  for (int page = 1; page <= 3; ++page) {
    corner()->ShowPage(page);
    step();
    for (const auto& [row, index] : defaults) {
      if (!isShown(row)) continue;
      EXPECT_EQ(choice(row)->chosen(), index) << row;
    }
  }
}

TEST_F(GrownUpsCornerTest, VolumesReachTheMixerAndStayForTheNextStart) {
  openCorner();
  tap("Home/SoundTile");
  tap("Sound/Music/Choice2");
  tap("Sound/Sounds/Choice4");
  // The second music choice stores 25, as in the table above, and reaches the mixer as 25 / 100 =
  // 0.25.
  EXPECT_FLOAT_EQ(engine->audio().musicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(engine->audio().soundVolume(), 0.75f);
  startEngine();  // the same settings file
  EXPECT_FLOAT_EQ(engine->audio().musicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(engine->audio().soundVolume(), 0.75f);
}

TEST_F(GrownUpsCornerTest, StartingOverTakesASecondYesAndClearsOnlyTheBadges) {
  // The rest minutes are stored next to two badges to show that starting over leaves the settings
  // alone.
  openCorner({{"Steak", 1}, {"Burger", 1}, {"RestMinutes", 20}});
  tap("Home/StartOverTile");
  tap("StartOver/Offer/StartOverButton");
  EXPECT_EQ(engine->prefs().GetInt("Steak"), 1) << "the first tap only asks";
  // No leads back to the offer with nothing cleared, so the way to Yes begins again at the first
  // button.
  tap("StartOver/Sure/NoButton");
  EXPECT_EQ(engine->prefs().GetInt("Steak"), 1);
  EXPECT_TRUE(isShown("StartOver/Offer/StartOverButton"));
  tap("StartOver/Offer/StartOverButton");
  tap("StartOver/Sure/YesButton");
  for (const char* dish : {"Steak", "Burger", "Sandwich", "Drumstick"})
    EXPECT_EQ(engine->prefs().GetInt(dish), 0) << dish;
  EXPECT_EQ(engine->prefs().GetInt("RestMinutes"), 20);
  EXPECT_EQ(engine->prefs().GetInt("PP Accepted"), 1);
  EXPECT_TRUE(isShown("StartOver/Done"));
  EXPECT_FALSE(isShown("StartOver/Sure"));
}

TEST_F(GrownUpsCornerTest, TheBackKeyStepsOutWithoutTheMenusExitQuestion) {
  openCorner();
  run(4);  // past the time the menu first ignores the key
  tap("Home/CreditsTile");
  // Three presses, three answers: the first goes from the credits to the tiles, the second closes
  // the corner, and the third reaches the menu. The press that closes the corner must not open the
  // exit question as well.
  backKey();
  ASSERT_NE(corner(), nullptr);
  EXPECT_EQ(corner()->page(), 0);
  backKey();
  EXPECT_EQ(corner(), nullptr);
  EXPECT_FALSE(isShown("ExitDialog"));
  backKey();
  EXPECT_TRUE(isShown("ExitDialog")) << "with the corner gone the menu answers the key again";
}

TEST_F(GrownUpsCornerTest, TheCrossClosesFromAnyPageAndTheMenuPlaysOn) {
  openCorner();
  tap("Home/RestTile");
  tap("GrownUpsCorner/Card/CloseButton");
  EXPECT_EQ(corner(), nullptr);
  // Starting the game shows that the menu takes taps again once the corner is gone.
  tap("PlayButton");
  step();
  EXPECT_EQ(engine->scenes().activeSceneName(), "SelectionScene");
}

TEST_F(GrownUpsCornerTest, ThePrivacyPageSaysWhatThePanelSaysAndItsLinkAsksTheGateAgain) {
  openCorner();
  tap("Home/PrivacyTile");
  // The panel's words but its closing "tap the green tick", which this page has no tick for: the
  // two never drift apart.
  eng::GameObject* panel = engine->scenes().Instantiate("Prefabs/PrivacyPolicyPanel");
  ASSERT_NE(panel, nullptr);
  eng::Transform* panelText = panel->transform().Find("Card/Text");
  eng::GameObject* pageText = shown("Privacy/Text");
  ASSERT_TRUE(panelText && pageText);
  // A reference into the panel's own text, so the panel may be destroyed only after the comparison
  // below.
  const std::string& whole = panelText->gameObject().GetComponent<eng::Text>()->text;
  const std::string closing = " Tap the green tick to agree and start cooking.";
  // Must hold before the sizes are subtracted, as with a text shorter than the closing the
  // unsigned result would wrap round.
  ASSERT_TRUE(whole.ends_with(closing));
  EXPECT_EQ(pageText->GetComponent<eng::Text>()->text, whole.substr(0, whole.size() - closing.size()));
  world().Destroy(panel);
  step();
  tap("Privacy/PrivacyPolicyButton");
  // Having passed the gate to enter the corner does not cover the link: nothing opens until the
  // gate is passed a second time.
  EXPECT_TRUE(events("link").empty());
  ASSERT_TRUE(passParentalGate(world()));
  step();
  ASSERT_EQ(events("link").size(), 1u);
  EXPECT_NE(corner(), nullptr) << "the corner stays open behind the link";
}

}  // namespace

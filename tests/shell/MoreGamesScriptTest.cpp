/*
 * Tests a button that cycles through icons, closes a panel of further games and opens store links,
 * on a small scene built in code. Each scene gets a fresh engine, and the script's icons are
 * filled in before the first step, because that step already makes the first change. Results are
 * read from the sprite shown, the panel's state and the trace.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Resources.h"
#include "platform/ui/Image.h"
#include "services/Sfx.h"
#include "services/SfxObject.h"
#include "shell/MoreGamesScript.h"
#include "shell/OwnResourcesTest.h"

using namespace eng;

class MoreGamesScriptTest : public OwnResourcesTest {
 protected:
  void SetUp() override {
    OwnResourcesTest::SetUp();
    // Red values of 60, 120 and 180 give three different pictures.
    for (int i = 1; i <= 3; ++i) writeSprite("Icons/" + std::to_string(i), static_cast<Uint8>(60 * i));
    // Has to come before makeScene(), whose restart writes the settings to the file the engine
    // reads.
    settings["moreGame2Url"] = "https://store.example/game2";
    makeScene();
  }
  // A fresh engine with "Sfx", the panel with its content, and the button with the script.
  void makeScene() {
    // Ends the old engine with its objects, so the pointers below are all set anew.
    restart();
    makeSfxObject(world(), 1);
    GameObject* canvas = makeCanvas();
    panel = makeUi("MoreGamesPanel", canvas, {0, 0}, {980, 600});
    content = makeUi("Content", panel, {0, 0}, {1200, 200});
    button = makeUi("MoreGamesButton", canvas, {500, 200}, {130, 130});
    script = button->AddComponent<MoreGamesScript>();
    script->moreGamesUI = panel;
    script->scroll = content;
    script->moregamesImage = button->AddComponent<Image>();
  }
  SpritePtr icon(int i) { return engine->resources().sprite("Icons/" + std::to_string(i)); }
  // Number of the icon on the button, or 0 if it shows none of the three. It relies on the engine
  // giving an equal sprite for the same path each time.
  int shownIcon() {
    for (int i = 1; i <= 3; ++i)
      if (script->moregamesImage->sprite == icon(i)) return i;
    return 0;
  }
  int clicks() const { return static_cast<int>(events("sound").size()); }

  GameObject* panel = nullptr;
  GameObject* content = nullptr;
  GameObject* button = nullptr;
  MoreGamesScript* script = nullptr;
};

TEST_F(MoreGamesScriptTest, TheButtonCyclesThroughItsIconsFromTheSecondOne) {
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
      {{1}, {1, 1, 1}},              // one icon: keeps showing it
      {{1, 2, 3}, {2, 3, 1, 2, 3}},  // three: second, third, first, ...
  };
  for (const auto& [iconNumbers, expected] : cases) {
    SCOPED_TRACE(iconNumbers.size());
    makeScene();
    for (int i : iconNumbers) script->icons.push_back(icon(i));
    step();  // Start: the first change comes at once
    std::vector<int> seen{shownIcon()};
    for (size_t k = 1; k < expected.size(); ++k) {
      // 0.8 s and 0.05 s add up to one 0.85 s interval, checked just before its end and at its
      // end. With three icons the picture goes from 2 to 3, then wraps to 1.
      run(0.8f);
      EXPECT_EQ(shownIcon(), seen.back()) << "changed before 0.85 s";
      run(0.05f);
      seen.push_back(shownIcon());
    }
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(MoreGamesScriptTest, WithoutIconsTheButtonKeepsItsPicture) {
  script->moregamesImage->sprite = icon(3);
  // Long enough for two changes at 0.85 s each, had there been icons.
  run(2.f);
  EXPECT_EQ(shownIcon(), 3);
}

// The panel is still active at 0.45 s and hidden at 0.55 s. Until it is hidden the content keeps
// its -300 offset, so the scroll does not jump while the panel is in sight.
TEST_F(MoreGamesScriptTest, ClosingFliesThePanelDownThenHidesItAndResetsTheScroll) {
  step();
  content->transform().setAnchoredPosition({-300, 0});
  script->CloseClicked();
  run(0.45f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_LT(panel->transform().localPosition().y, -900.f);  // ease-out-expo: nearly there early
  EXPECT_EQ(content->transform().anchoredPosition(), (Vec2{-300, 0}));
  run(0.1f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FLOAT_EQ(panel->transform().localPosition().y, -950.f);
  EXPECT_EQ(content->transform().anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(clicks(), 1);
}

TEST_F(MoreGamesScriptTest, LinksPlayTheButtonSound) {
  step();
  // The fixture's settings turn the gate off, so the links reach the trace at once.
  script->MoreGamesClicked();
  script->GameClicked("moreGame2Url");             // a setting's name: its store link
  script->GameClicked("https://store.example/x");  // a link as it stands
  EXPECT_EQ(traced("link", "url"),
            (std::vector<std::string>{"https://store.example/search", "https://store.example/game2",
                                      "https://store.example/x"}));
  EXPECT_EQ(clicks(), 3);
}

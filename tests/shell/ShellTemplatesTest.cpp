// The shell's dialog, privacy, more-games, toast and ads templates as built into the resources:
// the object names other code and scripts rely on, and what their buttons do.
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bridge/ToastOverlay.h"
#include "platform/object/EventList.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "services/GrownUp.h"
#include "services/Sfx.h"
#include "services/SfxObject.h"
#include "services/ShowToast.h"
#include "shell/DialogsScript.h"
#include "shell/MoreGamesScript.h"
#include "shell/PrivacyPolicyDialog.h"
#include "support/EngineTest.h"

using namespace eng;

// Instantiates the shell's prefabs one by one in a running engine and checks the object names,
// components and starting visibility that other code depends on. Each test places a prefab, looks
// up its parts by path, fires their button handlers directly and then reads the results from
// object state, stored settings and the engine's trace file. Links are seen only through that
// trace, so a test counts the link events written so far. Where a button leads out of the game,
// the parental gate has to be passed between the click and the check for the link.
class ShellTemplatesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    makeSfxObject(world());
  }
  // Runs one frame after instantiating, so checks see the prefab after its first update. A failed
  // load is recorded but still returns null, so callers assert on the result before using it.
  GameObject* place(const std::string& prefab) {
    GameObject* root = engine->scenes().Instantiate(prefab);
    EXPECT_NE(root, nullptr) << prefab;
    step();
    return root;
  }
  // The path is relative to the root, which itself is not part of it. A null root or a missing
  // child records a failure and gives null, which click then reports instead of crashing.
  static GameObject* child(GameObject* root, const std::string& path) {
    Transform* t = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? &t->gameObject() : nullptr;
  }
  // Invokes the handler itself, with no pointer event, so position and overlap play no part. A
  // failed assert here leaves only this helper; the calling test carries on.
  static void click(GameObject* buttonObject) {
    ASSERT_NE(buttonObject, nullptr);
    Button* b = buttonObject->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << buttonObject->name();
    b->onClick->Invoke();
  }
  // Reads the whole trace again on each call, so the result grows through a test: a second link
  // makes the size 2, not 1.
  std::vector<std::string> links() const {
    std::vector<std::string> out;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      if (e["ev"] == "link") out.push_back(e["url"].get<std::string>());
    }
    return out;
  }
};

TEST_F(ShellTemplatesTest, DialogsCarryFiveHiddenPanelsEachWithYesAndNo) {
  GameObject* root = place("Prefabs/Dialogs");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Dialogs");
  DialogsScript* d = root->GetComponent<DialogsScript>();
  ASSERT_NE(d, nullptr);
  // Pairs each script field with the object name it must hold, so two fields wired to each other's
  // panels fail the name check.
  const std::vector<std::pair<std::string, GameObject*>> panels = {{"MainMenuDialog", d->mainMenuDialog.get()},
                                                                   {"RestartDialog", d->restartDialog.get()},
                                                                   {"RateDialog", d->rateDialog.get()},
                                                                   {"ExitDialog", d->exitDialog.get()},
                                                                   {"WatchVideoDialog", d->watchVideoDialog.get()}};
  for (const auto& [name, panel] : panels) {
    SCOPED_TRACE(name);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), name);
    EXPECT_FALSE(panel->activeSelf());
    for (const char* button : {"YesButton", "NoButton"}) {
      GameObject* b = child(panel, std::string("Board/") + button);
      ASSERT_NE(b, nullptr);
      EXPECT_NE(b->GetComponent<Button>(), nullptr);
    }
  }
  d->ShowRateDialog();
  EXPECT_TRUE(engine->audio().paused());
  click(child(d->rateDialog.get(), "Board/NoButton"));
  EXPECT_FALSE(d->rateDialog->activeSelf());
  EXPECT_FALSE(engine->audio().paused());
  // Shown again because the No click has just hidden it. Yes hides the dialog at once, but the
  // link appears in the trace only after the gate is passed.
  d->ShowRateDialog();
  click(child(d->rateDialog.get(), "Board/YesButton"));
  EXPECT_FALSE(d->rateDialog->activeSelf());
  EXPECT_TRUE(links().empty());
  ASSERT_TRUE(passParentalGate(world()));
  EXPECT_EQ(links().size(), 1u);
}

TEST_F(ShellTemplatesTest, ThePrivacyPanelAcceptsAndLinks) {
  GameObject* panel = place("Prefabs/PrivacyPolicyPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "PrivacyPolicyPanel");
  EXPECT_NE(panel->GetComponent<PrivacyPolicyDialog>(), nullptr);
  click(child(panel, "Card/PrivacyPolicyButton"));
  EXPECT_TRUE(links().empty());
  ASSERT_TRUE(passParentalGate(world()));
  EXPECT_EQ(links().size(), 1u);
  // Accepting must both hide the panel and store the setting as 1.
  click(child(panel, "Card/AcceptButton"));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(engine->prefs().GetInt("PP Accepted"), 1);
}

TEST_F(ShellTemplatesTest, TheMoreGamesPanelListsSixGamesInOrderAndCloses) {
  GameObject* root = place("Prefabs/MoreGamesPanel");
  ASSERT_NE(root, nullptr);
  auto* script = root->GetComponent<MoreGamesScript>();
  ASSERT_NE(script, nullptr);
  GameObject* panel = child(root, "MoreGamesPanel");
  ASSERT_EQ(script->moreGamesUI.get(), panel);
  EXPECT_FALSE(panel->activeSelf());
  panel->SetActive(true);
  // Run past the opening movement before measuring; the resting height is y = 0, give or take half
  // a unit.
  run(0.6f);  // the panel flies in
  EXPECT_NEAR(panel->transform().anchoredPosition().y, 0.f, 0.5f);

  GameObject* content = script->scroll.get();
  ASSERT_NE(content, nullptr);
  EXPECT_NE(child(panel, "Board/Scroll")->GetComponent<ScrollRect>(), nullptr);
  // Asserted before the loop, which fetches children 0 to 5 by index.
  ASSERT_EQ(content->transform().childCount(), 6);
  for (int i = 0; i < 6; ++i) {
    GameObject& entry = content->transform().GetChild(i)->gameObject();
    // Names count from one while children count from zero: i = 0 must be "Game1" with the picture
    // "Shell/MoreGames/Game1", and i = 5 must be "Game6".
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(entry.name(), "Game" + n);
    EXPECT_EQ(entry.GetComponent<Image>()->sprite->path(), "Shell/MoreGames/Game" + n);
    EXPECT_EQ(script->icons.at(i)->path(), "Shell/MoreGames/Game" + n);
    click(&entry);
    // The gate is passed inside the loop, before the next entry is clicked, so six clicks give the
    // six links counted below.
    EXPECT_TRUE(passParentalGate(world())) << entry.name();
  }
  const auto opened = links();
  ASSERT_EQ(opened.size(), 6u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; a bare setting name would give npos.
  for (const auto& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;  // settings, not their names

  // Scrolled away first, so that the zero position checked at the end has to come from a reset and
  // not from a list that never moved.
  content->transform().setAnchoredPosition({-250, 0});
  click(child(panel, "Board/CloseButton"));
  run(0.6f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(content->transform().anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(ShellTemplatesTest, ToastAndAdsManagerCarryTheToastBehaviour) {
  GameObject* toast = place("Prefabs/Toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->name(), "Toast");
  EXPECT_NE(toast->GetComponent<ShowToast>(), nullptr);
  auto* overlay = toast->GetComponent<ToastOverlay>();
  ASSERT_NE(overlay, nullptr);
  // Asserted before the next line reads through it; the toast's backing must exist but stay hidden
  // until there is something to show.
  ASSERT_NE(overlay->back.get(), nullptr);
  EXPECT_FALSE(overlay->back->activeSelf());
  EXPECT_NE(overlay->message.get(), nullptr);

  GameObject* ads = place("Prefabs/AdsManager");
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->name(), "AdsManager");
  EXPECT_NE(ads->GetComponent<ShowToast>(), nullptr);
}

/*
 * Tests the privacy panel alone in a minimal scene: it shows until accepted, and acceptance is
 * stored so that later starts hide it. Each restart() keeps the stored settings but discards the
 * world, so the panel is built anew after it.
 */
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "shell/OwnResourcesTest.h"
#include "shell/PrivacyPolicyDialog.h"

using namespace eng;

namespace {
const char* kPanelScene = R"({ "version": 1, "objects": [
  { "name": "PrivacyPolicyPanel", "components": [{ "type": "PrivacyPolicyDialog" }] } ] })";
}

class PrivacyPolicyDialogTest : public OwnResourcesTest {
 protected:
  GameObject* makePanel() { return load(kPanelScene).front(); }
};

TEST_F(PrivacyPolicyDialogTest, OnceAcceptedThePanelNeverShowsAgainAlsoAfterARestart) {
  GameObject* panel = makePanel();
  step();
  EXPECT_TRUE(panel->activeSelf());
  engine->time().setTimeScale(0);  // what a scene may do while the panel is up
  panel->GetComponent<PrivacyPolicyDialog>()->AcceptClicked();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 1.f);
  EXPECT_EQ(engine->prefs().GetInt("PP Accepted"), 1);

  restart();
  // No step runs between building and checking, so an accepted panel has to hide itself while it
  // is loaded.
  EXPECT_FALSE(makePanel()->activeSelf());
  restart();
  EXPECT_FALSE(makePanel()->activeSelf());
}

TEST_F(PrivacyPolicyDialogTest, ShownUntilAcceptedAndItsLinkIsTheSetting) {
  GameObject* panel = makePanel();
  panel->GetComponent<PrivacyPolicyDialog>()->PrivacyPolicyClicked();
  step();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(traced("link", "url"), std::vector<std::string>{"https://example.com/privacy"});
  // Opening the policy is not accepting it, so the panel must come back after a restart.
  restart();
  EXPECT_TRUE(makePanel()->activeSelf());
  EXPECT_EQ(engine->prefs().GetInt("PP Accepted"), 0);
}

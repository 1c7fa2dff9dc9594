#include <map>
#include <string>

#include "ads/AdsTest.h"
#include "ads/TestScript.h"
#include "platform/ui/Text.h"

namespace {

// The panel's fault buttons say what each format's load does, whether the settings or a press set it.
TEST_F(AdsTest, TheTestPanelsFaultLabelsTellWhatTheSettingsAskedFor) {
  const struct {
    const char* name;
    std::map<std::string, std::string> settings;
    const char* interstitial;  // the label after start
    const char* afterPress;    // after one press of the interstitial's fault button
  } cases[] = {
      {"as shipped", {}, "Loads", "Slow"},
      {"no fill", {{"adInterstitialFill", "off"}}, "No fill", "Fails"},
      {"a failure", {{"adInterstitialFailure", "Network timed out"}}, "Fails", "Loads"},
      {"slow", {{"adInterstitialLoadSeconds", "30"}}, "Slow", "No fill"},
      {"partial fill", {{"adInterstitialFill", "0.4"}}, "Fill 40%", "Slow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart(c.settings);
    ASSERT_TRUE(engine->scenes().LoadSceneNow("AdTestScene"));
    step(2);
    TestScript* panel = world().FindObjectOfType<TestScript>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->faultLabels.size(), 5u);
    EXPECT_EQ(panel->faultLabels[1]->text, c.interstitial);
    EXPECT_EQ(panel->faultLabels[0]->text, "Loads") << "the other formats keep theirs";
    panel->NextFault("Interstitial");
    step();
    EXPECT_EQ(panel->faultLabels[1]->text, c.afterPress);
  }
}

}  // namespace

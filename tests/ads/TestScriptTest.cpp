/*
 * Plays a script of taps and dumps in the ad test scene and judges the run by the trace it leaves.
 * The trace holds a step event for each script entry, and an ad event is credited to an entry when
 * its time lies between that entry's step and the next one. The step numbers in the checks are
 * therefore positions in the script, counted from 0.
 */
#include <string>
#include <vector>

#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

namespace {

using nlohmann::json;

class TestScriptTest : public ScriptedRunTest {};

// The ad test panel, played by a script: each button drives its format, and the trace shows it
// between that press and the next step.
TEST_F(TestScriptTest, EachButtonOfThePanelDrivesItsFormat) {
  // The waits are part of the test, since an event that comes after the next step is not credited
  // to its button. Loads get 0.7 s and rewarded videos 9 s before they are closed. The three
  // presses of Fault leave its label at "Fails", so the Load that follows must fail.
  const std::vector<json> trace = play("AdTestScene", R"([
    {"at": 1.0, "tap": "AdTestPanel/Banner/Hide"},
    {"after": 0.2, "tap": "AdTestPanel/Banner/Show"},
    {"after": 0.2, "tap": "AdTestPanel/Native/Show"},
    {"after": 0.2, "dump": "NativeAd/NativeAdPanel/Headline"},
    {"after": 0.2, "tap": "AdTestPanel/Native/Dismiss"},
    {"after": 0.7, "tap": "AdTestPanel/Native/Fault"},
    {"after": 0.2, "tap": "AdTestPanel/Native/Fault"},
    {"after": 0.2, "tap": "AdTestPanel/Native/Fault"},
    {"after": 0.2, "tap": "AdTestPanel/Native/Load"},
    {"after": 0.7, "dump": "AdTestPanel/Native/Fault/Label"},
    {"after": 0.1, "tap": "AdTestPanel/Rewarded/Fallback"},
    {"after": 0.2, "tap": "AdTestPanel/Interstitial/Load"},
    {"after": 0.7, "tap": "AdTestPanel/Interstitial/Show"},
    {"after": 3.5, "tap": "HouseInterstitial/Close"},
    {"after": 0.5, "tap": "AdTestPanel/Rewarded/Show"},
    {"after": 9.0, "tap": "HouseRewarded/Close"},
    {"after": 0.5, "tap": "AdTestPanel/RewardedInterstitial/Show"},
    {"after": 9.0, "tap": "HouseRewarded/Close"},
    {"after": 0.5, "dump": "AdTestPanel/Rewards"},
    {"after": 0.1, "quit": true}])");
  const std::vector<json> ads = trace::only(trace, "ad");
  ASSERT_FALSE(ads.empty());
  EXPECT_EQ(ads.front()["op"], "request") << "the panel asks for a banner when it starts";
  EXPECT_EQ(ads.front()["format"], "banner");

  std::vector<double> stepEnds;
  for (const json& e : trace::only(trace, "step")) stepEnds.push_back(e["t"].get<double>());
  // One step for each of the 20 script entries. Adding or removing an entry shifts the step
  // numbers used below.
  ASSERT_EQ(stepEnds.size(), 20u);
  // Whether an ad event of op and format lies between the end of step `index` and the next step.
  auto after = [&](std::size_t index, const std::string& op, const std::string& format) {
    // Both ends of the window are included, so an event exactly on a step's time counts for both
    // neighbours. The index must stay below 19, because the next step's time is read too.
    for (const json& e : ads) {
      const double t = e["t"].get<double>();
      if (e["op"] == op && e["format"] == format && t >= stepEnds[index] && t <= stepEnds[index + 1]) return true;
    }
    return false;
  };
  const struct {
    std::size_t step;
    const char *op, *format;
  } driven[] = {
      {0, "dismiss", "banner"},
      {1, "show", "banner"},
      {4, "dismiss", "native"},
      {4, "request", "native"},
      {4, "loaded", "native"},
      {8, "request", "native"},
      {8, "failed", "native"},
      {11, "request", "interstitial"},
      {11, "loaded", "interstitial"},
      {12, "show", "interstitial"},
      {13, "close", "interstitial"},
      {14, "show", "rewarded"},
      {14, "reward", "rewarded"},
      {16, "show", "rewarded_interstitial"},
      {16, "reward", "rewarded_interstitial"},
  };
  for (const auto& d : driven) EXPECT_TRUE(after(d.step, d.op, d.format)) << d.step << " " << d.op << " " << d.format;
  for (const json& e : ads) {
    if (e["op"] == "failed") {
      // A failure with another message would mean that an ad failed for a reason the panel did not
      // cause.
      EXPECT_EQ(e["message"], "No connection (ad test panel)");
    }
  }
  // The fallback slot holds no provider: its button shows nothing.
  for (const char* format : {"banner", "interstitial", "rewarded", "rewarded_interstitial", "native"})
    EXPECT_FALSE(after(10, "show", format)) << format;

  const std::vector<json> dumps = trace::only(trace, "dump");
  // The dumps come in script order: the native headline, the Fault label and the reward count,
  // which is 2 from the videos of steps 14 and 16.
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_FALSE(dumps[0]["text"].get<std::string>().empty()) << "the native ad shows on the panel";
  EXPECT_EQ(dumps[1]["text"], "Fails");
  EXPECT_EQ(dumps[2]["text"], "Rewards: 2");
}

}  // namespace

// The keyboard's and the switch's highlight: what it offers, in which order, how it chooses, and
// how scanning moves it by unscaled game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Focus.h"
#include "platform/input/PointerFixture.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/render/Renderer.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace {

// A component that asks to be offered at its rank.
class Ranked : public eng::Component {
  ENG_COMPONENT(Ranked)
 public:
  int rank = eng::focusRank::kInTurn;
  int focusRank() const override { return rank; }
};

}  // namespace

ENG_TYPE(Ranked, eng::Component) {}

namespace {

using eng::NavKey;

// Three buttons in reading order (A and B on the top row, C below), and a panel, later in the
// drawing order, that covers D's middle.
class FocusTest : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    for (const auto& [name, pos] : std::vector<std::pair<std::string, eng::Vec2>>{
             {"B", {200, 200}}, {"A", {-200, 210}}, {"C", {0, -100}}, {"D", {400, -250}}}) {
      eng::GameObject* go = picture(name, canvas, pos, {160, 120});
      go->AddComponent<eng::Button>()->onClick->AddListener([this, name] { clicks.push_back(name); });
    }
    picture("Panel", canvas, {400, -250}, {300, 200});
    step();
  }
  void key(NavKey k, bool down = true) {
    engine->input().pushNavKey(k, down);
    step();
  }
  void choose() {
    key(NavKey::Choose);
    key(NavKey::Choose, false);
    step();
  }
  std::string current() const {
    eng::GameObject* go = engine->focus().current();
    return go ? go->name() : "";
  }
  std::vector<std::string> clicks;
};

TEST_F(FocusTest, KeysWalkWhatCanActInReadingOrderSkippingWhatIsCovered) {
  EXPECT_FALSE(engine->focus().shown());
  key(NavKey::Next);  // the first key shows where it is
  EXPECT_TRUE(engine->focus().shown());
  EXPECT_EQ(current(), "A");
  std::vector<std::string> walked;
  for (int i = 0; i < 4; ++i) {
    key(NavKey::Next);
    walked.push_back(current());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"B", "C", "A", "B"}));
  key(NavKey::Previous);
  key(NavKey::Previous);
  EXPECT_EQ(current(), "C");
  // A finger takes over: the highlight hides until the next key.
  tap({-600, -300});
  EXPECT_FALSE(engine->focus().shown());
}

TEST_F(FocusTest, ChooseClicksTheHighlightedObjectAndSoonerRanksComeFirst) {
  key(NavKey::Next);
  key(NavKey::Next);
  choose();
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
  // Something the scene waits for appears: the highlight goes to it, and back to the buttons after.
  eng::GameObject* food = picture("Food", canvas, {-400, -250}, {160, 120});
  auto* ranked = food->AddComponent<Ranked>();
  step();
  EXPECT_EQ(current(), "Food");
  key(NavKey::Next);
  EXPECT_EQ(current(), "A");  // the buttons follow it
  // An offered object comes before all, covered or not, until withdrawn.
  engine->focus().offer(*food, {world().Find("D")});
  step();
  EXPECT_EQ(current(), "D");
  engine->focus().withdraw(*food);
  ranked->rank = -1;
  step();
  EXPECT_EQ(current(), "A");
}

struct ScanCase {
  const char* name;
  int tenths;             // stored ScanTenths, -1 for none
  float timeScale;        // game time's scale: scanning goes by unscaled time
  float expectedSeconds;  // one step
};

class FocusScanTest : public FocusTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(FocusScanTest, ScanningMovesOnByItselfAndWaitsWhileTheSwitchIsHeld) {
  const ScanCase& c = GetParam();
  engine->prefs().SetInt("SwitchScan", 1);
  if (c.tenths >= 0) engine->prefs().SetInt("ScanTenths", c.tenths);
  engine->time().setTimeScale(c.timeScale);
  step();
  EXPECT_TRUE(engine->focus().shown());
  EXPECT_EQ(current(), "A");
  run(c.expectedSeconds - 0.05f);
  EXPECT_EQ(current(), "A");
  run(0.1f);
  EXPECT_EQ(current(), "B");
  // The switch held: nothing moves under it; its lift clicks what it pressed.
  key(NavKey::Choose);
  run(3 * c.expectedSeconds);
  EXPECT_EQ(current(), "B");
  key(NavKey::Choose, false);
  step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusScanTest,
                         ::testing::Values(ScanCase{"Default", -1, 1, 1.5f}, ScanCase{"Slower", 30, 1, 3},
                                           ScanCase{"TimeStopped", -1, 0, 1.5f},
                                           ScanCase{"TooFastIsHalfASecond", 1, 1, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The outline is drawn around the highlighted object, on top of everything, only while shown.
TEST_F(FocusTest, TheOutlineSurroundsTheHighlightedObject) {
  step();
  const size_t plain = engine->renderer().lastFrame().quads.size();
  key(NavKey::Next);
  const auto& quads = engine->renderer().lastFrame().quads;
  ASSERT_EQ(quads.size(), plain + 8);  // corners and sides around a clear middle
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (size_t i = plain; i < quads.size(); ++i)
    for (const eng::Vec2& p : quads[i].corners) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
  // A's box: 160 x 120 around (-200, 210) from the centre, y down on the screen.
  EXPECT_LT(left, 640 - 200 - 80);
  EXPECT_GT(right, 640 - 200 + 80);
  EXPECT_LT(top, 360 - 210 - 60);
  EXPECT_GT(bottom, 360 - 210 + 60);
  EXPECT_LT(right - left, 160 + 120);  // close around it, not the screen
}

}  // namespace

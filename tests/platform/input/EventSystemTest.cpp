/*
 * Drives the engine's pointer events from queued input and checks which objects hear them and in
 * what order. The fixture helpers turn canvas points into screen pixels, push one input and step
 * one frame, so each press, move or release is seen on its own. PointerJournal components append a
 * line per event to one vector owned by the fixture, and the tests compare that vector with an
 * exact list. A journal must therefore be cleared before a second round of input is judged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/PointerFixture.h"
#include "platform/object/TypeRegistration.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace eng;

namespace eng {
// Writes the pointer events it answers into a shared journal as "Object.event".
class PointerJournal : public Component {
  ENG_COMPONENT(PointerJournal)
 public:
  // Shared by all instances so that lines from different objects land in one sequence. While it is
  // null, note() drops what it is given.
  static inline std::vector<std::string>* journal = nullptr;
  // pointerHandlers() hands this to the event system, so a test picks the events an object answers
  // by changing the mask; the overrides stay the same.
  unsigned mask = kPointerDown | kPointerUp | kPointerClick | kPointerDrag | kPointerEnter | kPointerExit;

  unsigned pointerHandlers() const override { return mask; }
  void OnPointerDown(PointerEvent&) override { note("down"); }
  void OnPointerUp(PointerEvent&) override { note("up"); }
  void OnPointerClick(PointerEvent&) override { note("click"); }
  void OnDrag(PointerEvent&) override { note("drag"); }
  void OnPointerEnter(PointerEvent&) override { note("enter"); }
  void OnPointerExit(PointerEvent&) override { note("exit"); }

 private:
  void note(const char* what) {
    if (journal) journal->push_back(name() + "." + what);
  }
};
ENG_TYPE(PointerJournal, Component) {}
}  // namespace eng

namespace {
// Leaves out drag, enter and exit, so tests about presses need not list those lines.
constexpr unsigned kPressOnly = kPointerDown | kPointerUp | kPointerClick;
}

class EventSystemTest : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    PointerJournal::journal = &journal;
  }
  void TearDown() override {
    // Cleared before the base tear-down, so events raised from there on are not recorded.
    PointerJournal::journal = nullptr;
    PointerFixture::TearDown();
  }
  PointerJournal* listen(GameObject* go, unsigned mask = kPressOnly) {
    auto* j = go->AddComponent<PointerJournal>();
    j->mask = mask;
    return j;
  }
  using Journal = std::vector<std::string>;
  Journal journal;
};

TEST_F(EventSystemTest, TheTopmostPictureTakesThePressAndTheClick) {
  GameObject* lower = picture("Lower", canvas, {0, 0}, {200, 200});
  GameObject* upper = picture("Upper", canvas, {100, 0}, {200, 200});
  listen(lower);
  listen(upper);
  // Lower spans x -100 to 100 and Upper 0 to 200, so x = 50 lies in both and x = -50 in Lower
  // alone.
  tap({50, 0});  // where both overlap: the later sibling draws on top
  EXPECT_EQ(journal, (Journal{"Upper.down", "Upper.up", "Upper.click"}));
  journal.clear();
  tap({-50, 0});
  EXPECT_EQ(journal, (Journal{"Lower.down", "Lower.up", "Lower.click"}));
  // Screen x is 640 + 500 = 1140: still on the 1280 pixel screen, but past Upper's right edge at
  // 200.
  EXPECT_EQ(hitAt({500, 0}), nullptr);
}

TEST_F(EventSystemTest, PicturesThatDoNotTakeThePointerLetItThrough) {
  struct Case {
    const char* name;
    std::function<void(GameObject* upper)> setUp;
  };
  const Case cases[] = {
      {"raycastTarget off", [](GameObject* upper) { upper->GetComponent<Image>()->raycastTarget = false; }},
      {"group that does not block raycasts",
       [](GameObject* upper) {
         // The CanvasGroup goes on Upper's parent, so the setting has to reach Upper from above.
         // Lower lies outside that group and keeps taking the pointer.
         upper->transform().parent()->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new engine, so the canvas made in SetUp cannot be used and a new one is
    // made here.
    startEngine();
    canvas = makeCanvas();
    journal.clear();
    GameObject* lower = picture("Lower", canvas, {0, 0}, {200, 200});
    GameObject* group = makeUi("Group", canvas, {0, 0}, {200, 200});
    GameObject* upper = picture("Upper", group, {0, 0}, {200, 200});
    listen(lower);
    listen(upper);
    c.setUp(upper);
    tap({0, 0});
    EXPECT_EQ(journal, (Journal{"Lower.down", "Lower.up", "Lower.click"}));
  }
}

TEST_F(EventSystemTest, EachEventGoesToTheNearestAncestorThatAnswersIt) {
  GameObject* card = makeUi("Card", canvas, {0, 0}, {300, 300});
  GameObject* slider = makeUi("Slider", card, {0, 0}, {300, 300});
  // The only picture, hence what the pointer hits. It has no journal, so its events have to climb
  // to the Slider or the Card.
  picture("Leaf", slider, {0, 0}, {100, 100});
  listen(card, kPressOnly);
  listen(slider, kPointerDrag);
  tap({0, 0});
  EXPECT_EQ(journal, (Journal{"Card.down", "Card.up", "Card.click"}));
  journal.clear();
  // The two steps stop at x = 20 and x = 40, both beyond the drag threshold, which gives two drag
  // lines.
  dragTo({0, 0}, {40, 0}, 2);
  release({40, 0});
  // The drag goes to the slider, which takes the press away from the card: no click.
  EXPECT_EQ(journal, (Journal{"Card.down", "Card.up", "Slider.drag", "Slider.drag"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedObject) {
  GameObject* a = picture("A", canvas, {-150, 0}, {100, 100});
  GameObject* b = picture("B", canvas, {150, 0}, {100, 100});
  listen(a);
  listen(b);
  press({-150, 0});
  moveTo({150, 0});
  // A covers x -200 to -100 and B 100 to 200. The up still goes to A, where the press began,
  // although the pointer is over B.
  release({150, 0});
  EXPECT_EQ(journal, (Journal{"A.down", "A.up"})) << "B never saw the press, A lost the click";
}

TEST_F(EventSystemTest, DragStartsBeyondTheThresholdAndEnterExitFollowThePointer) {
  GameObject* pad = picture("Pad", canvas, {0, 0}, {100, 100});
  listen(pad, kPointerDown | kPointerDrag | kPointerEnter | kPointerExit);
  press({0, 0});
  moveTo({5, 0});  // under the 10 pixel threshold
  EXPECT_EQ(journal, (Journal{"Pad.enter", "Pad.down"}));
  moveTo({20, 0});
  // The pad ends at x = 50. In this frame the exit is told before the drag.
  moveTo({80, 0});  // off the pad: still its drag
  EXPECT_EQ(journal, (Journal{"Pad.enter", "Pad.down", "Pad.drag", "Pad.exit", "Pad.drag"}));
}

// A fast mouse or a busy touch screen sends many moves a frame: the frame makes one drag of them,
// at the latest position, for each pointer, while presses and lifts between them stay apart.
TEST_F(EventSystemTest, ManyMovesInOneFrameMakeOneDragAtTheLatestPosition) {
  GameObject* pad = picture("Pad", canvas, {0, 0}, {400, 400});
  listen(pad, kPointerDown | kPointerUp | kPointerDrag);
  press({0, 0});
  // Pushed straight into the input, since moveTo() would step a frame for each move. The last one
  // lands at 640 + 5 * 16 = 720.
  for (int i = 1; i <= 16; ++i) engine->input().pushPointer(PointerPhase::Move, 0, Vec2{640.f + 5 * i, 360});
  step();
  EXPECT_EQ(journal, (Journal{"Pad.down", "Pad.drag"}));
  EXPECT_EQ(engine->input().pointerPosition(), (Vec2{720, 360}));

  journal.clear();
  Input& in = engine->input();
  // The first press is still held here. The up and down keep this move apart from the later two,
  // which merge into one drag at 560, 80 pixels from the new press at 640.
  in.pushPointer(PointerPhase::Move, 0, {700, 360});
  in.pushPointer(PointerPhase::Up, 0, {700, 360});
  in.pushPointer(PointerPhase::Down, 0, {640, 360});
  in.pushPointer(PointerPhase::Move, 0, {600, 360});
  in.pushPointer(PointerPhase::Move, 0, {560, 360});
  step();
  EXPECT_EQ(journal, (Journal{"Pad.drag", "Pad.up", "Pad.down", "Pad.drag"}));
  EXPECT_EQ(in.pointerPosition(), (Vec2{560, 360}));
}

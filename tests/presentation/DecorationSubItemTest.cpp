#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "presentation/DecorationItem.h"
#include "presentation/DecorationSubItem.h"
#include "presentation/PaletteFixture.h"
#include "presentation/PanningTools.h"

namespace {

// Movable sauce pieces of the palette scene, each landing within (-100, -50)..(100, 50) of the
// stack and dragged within (-150, -120)..(150, 120) of it (the stack's centre is the canvas point
// (0, 50)), and the tool panel.
class DecorationSubItemTest : public PaletteFixture {
 protected:
  void SetUp() override {
    PaletteFixture::SetUp();
    loadPalette();
    sauce = component<DecorationItem>("Canvas/Sauce");
    tools = component<PanningTools>("Canvas/Tools");
    sauce->allowMultiple = true;
    step();
  }
  // A new piece of sub-item num, after its first frame.
  eng::GameObject* place(int num) {
    sauce->ApplyItem(num);
    eng::GameObject* piece = &at("Canvas/Stack")->transform().children().back()->gameObject();
    step();
    return piece;
  }

  DecorationItem* sauce = nullptr;
  PanningTools* tools = nullptr;
};

TEST_F(DecorationSubItemTest, APieceLandsAtARandomSpotOfItsAreaNotAtItsTemplatesPlace) {
  std::vector<eng::Vec2> spots;
  for (int num : {2, 3, 4, 2, 3, 4}) spots.push_back(place(num)->transform().anchoredPosition());
  for (const eng::Vec2& p : spots) {
    EXPECT_GE(p.x, -100);
    EXPECT_LE(p.x, 100);
    EXPECT_GE(p.y, -50);
    EXPECT_LE(p.y, 50);
  }
  EXPECT_NE(spots[0], spots[1]);
  EXPECT_NE(spots[1], spots[2]);
}

TEST_F(DecorationSubItemTest, ATapOpensAndClosesTheToolsAndATapOnAnotherPieceMovesThemThere) {
  eng::GameObject* first = place(2);
  eng::GameObject* second = place(3);
  first->transform().setAnchoredPosition({-80, 0});
  second->transform().setAnchoredPosition({80, 0});
  tap(canvasPointOf(first));
  EXPECT_TRUE(tools->shown());
  EXPECT_EQ(tools->selectedItem.get(), first);
  tap(canvasPointOf(second));  // the tools follow the piece tapped
  EXPECT_TRUE(tools->shown());
  EXPECT_EQ(tools->selectedItem.get(), second);
  tap(canvasPointOf(second));
  EXPECT_FALSE(tools->shown());
  EXPECT_EQ(tools->selectedItem.get(), second);
  tap(canvasPointOf(second));
  EXPECT_TRUE(tools->shown());
  EXPECT_EQ(first->transform().anchoredPosition(), (eng::Vec2{-80, 0}));  // taps move nothing
}

TEST_F(DecorationSubItemTest, ADragCarriesThePieceWhereItWasGrabbedShowsTheToolsMeanwhileAndClosesThemAtTheLift) {
  eng::GameObject* piece = place(2);
  piece->transform().setAnchoredPosition({0, 0});
  tap(canvasPointOf(piece));
  ASSERT_TRUE(tools->shown());
  const eng::Vec2 grab = canvasPointOf(piece) + eng::Vec2{20, -15};
  const eng::Vec2 to{-120, 150};  // outside the landing area, on the food
  pointer(eng::PointerPhase::Down, grab);
  bool shownWhileDragging = true;
  for (int i = 1; i <= 8; ++i) {
    pointer(eng::PointerPhase::Move, grab + (to - grab) * (i / 8.f));
    shownWhileDragging = shownWhileDragging && tools->shown();
  }
  EXPECT_TRUE(shownWhileDragging);
  pointer(eng::PointerPhase::Up, to);
  EXPECT_FALSE(tools->shown());
  EXPECT_EQ(tools->selectedItem.get(), piece);
  const eng::Vec2 now = canvasPointOf(piece);
  EXPECT_NEAR(now.x, to.x - 20, 0.01f);
  EXPECT_NEAR(now.y, to.y + 15, 0.01f);
  EXPECT_FALSE(component<DecorationSubItem>("Canvas/Stack/2-Sauce")->didDrag);
  // A drag of a closed panel's piece shows the tools only while it lasts, too.
  drag(canvasPointOf(piece), {0, 0});
  EXPECT_FALSE(tools->shown());
}

// Dragged off the food (or off the screen) a piece stops at the food's edge, where a finger finds
// it again; a drag over the tool panel's place cannot hide it under the panel either.
TEST_F(DecorationSubItemTest, APieceDraggedPastTheFoodStaysOnItsEdgeWhereAFingerFindsItAgain) {
  eng::GameObject* piece = place(2);
  piece->transform().setAnchoredPosition({0, 0});
  const struct {
    eng::Vec2 to, stops;  // canvas points: where the finger goes, where the piece's centre stops
  } cases[] = {{{-900, 500}, {-150, 170}}, {{900, -500}, {150, -70}}, {{0, 300}, {0, 170}}, {{-40, 20}, {-40, 20}}};
  for (const auto& c : cases) {
    drag(canvasPointOf(piece), c.to);
    const eng::Vec2 now = canvasPointOf(piece);
    EXPECT_NEAR(now.x, c.stops.x, 0.01f) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(now.y, c.stops.y, 0.01f) << c.to.x << "," << c.to.y;
  }
}

TEST_F(DecorationSubItemTest, TheFrameMarksThePieceTheToolsActOnWhileTheyAreOpen) {
  eng::GameObject* first = place(2);
  eng::GameObject* second = place(3);
  first->transform().setAnchoredPosition({-80, 0});
  second->transform().setAnchoredPosition({80, 0});
  eng::GameObject* firstFrame = &first->transform().Find("Frame")->gameObject();
  eng::GameObject* secondFrame = &second->transform().Find("Frame")->gameObject();
  const auto frames = [&] { return std::pair{firstFrame->activeSelf(), secondFrame->activeSelf()}; };
  EXPECT_EQ(frames(), std::pair(false, false));  // placed, the tools closed
  tap(canvasPointOf(first));
  EXPECT_EQ(frames(), std::pair(true, false));
  tap(canvasPointOf(second));
  EXPECT_EQ(frames(), std::pair(false, true));
  drag(canvasPointOf(second), {60, -20});  // closes the tools at the lift
  EXPECT_EQ(frames(), std::pair(false, false));
  tap(canvasPointOf(second));
  ASSERT_EQ(frames(), std::pair(false, true));
  tools->DeleteClicked();
  step();
  EXPECT_FALSE(firstFrame->activeSelf());
}

TEST_F(DecorationSubItemTest, APieceWhoseToolsAreGoneStaysWhereItIs) {
  eng::GameObject* piece = place(2);
  world().Destroy(at("Canvas/Tools"));  // as in the scene the stack is carried into
  step();
  const eng::Vec2 home = canvasPointOf(piece);
  drag(home, home + eng::Vec2{200, 100});
  EXPECT_EQ(canvasPointOf(piece), home);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/DecorationItem.h"
#include "presentation/PaletteFixture.h"
#include "presentation/PanningTools.h"

namespace {

// The tool panel of the palette scene, open on a freshly placed sauce piece.
class PanningToolsTest : public PaletteFixture {
 protected:
  // The order matters: the piece must exist before it can be looked up by name, and only the
  // closing tap on it opens the panel.
  void SetUp() override {
    PaletteFixture::SetUp();
    loadPalette();
    sauce = component<DecorationItem>("Canvas/Sauce");
    tools = component<PanningTools>("Canvas/Tools");
    step();
    sauce->ApplyItem(2);
    step();
    piece = at("Canvas/Stack/2-Sauce");
    tap(canvasPointOf(piece));
  }
  // Each tap runs one frame for the press and one for the lift, so repeated presses never share a
  // frame.
  void press(const std::string& button, int times = 1) {
    for (int i = 0; i < times; ++i) tapOn("Canvas/Tools/" + button);
  }

  DecorationItem* sauce = nullptr;
  PanningTools* tools = nullptr;
  eng::GameObject* piece = nullptr;
};

// The number of scales is also the number of presses; repeated values at the end stand for presses
// the limit refuses.
struct Zoom {
  const char* button;
  std::vector<float> scales;  // x (and y) after each press, from 1
};

class PanningZoomTest : public PanningToolsTest, public ::testing::WithParamInterface<Zoom> {};

// The limit is tested before each step on x, in single precision: the fourth step lands a hair
// below 1.2 (one more is allowed) or a hair below 0.8 (the last).
TEST_P(PanningZoomTest, ZoomStepsByAHundredthOfTwentyUntilXHasPassedItsLimit) {
  const Zoom& c = GetParam();
  ASSERT_TRUE(tools->shown());
  for (size_t i = 0; i < c.scales.size(); ++i) {
    press(c.button);
    const eng::Vec3 s = piece->transform().localScale();
    EXPECT_NEAR(s.x, c.scales[i], 1e-5f) << "press " << i + 1;
    EXPECT_FLOAT_EQ(s.y, s.x);
    EXPECT_FLOAT_EQ(s.z, 1);
  }
  // Refused presses sound too: zooming in makes seven sounds for five changes of scale.
  EXPECT_EQ(soundCount("Test/button"), static_cast<int>(c.scales.size()));
  EXPECT_TRUE(tools->shown());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanningZoomTest,
                         ::testing::Values(Zoom{"ZoomInButton", {1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.25f, 1.25f}},
                                           Zoom{"ZoomOutButton", {0.95f, 0.9f, 0.85f, 0.8f, 0.8f, 0.8f}}));

TEST_F(PanningToolsTest, ZoomInTakesFiveStepsFromOneAndZoomOutFour) {
  const auto steps = [&](const char* button) {
    int n = 0;
    for (float before = piece->transform().localScale().x;; ++n) {
      // Selected afresh for each press, so the count does not rest on the selection outlasting the
      // press before.
      tools->selectedItem = piece;
      press(button);
      const float after = piece->transform().localScale().x;
      // An exact comparison works here because a refused press leaves the scale untouched.
      if (after == before) return n;
      before = after;
    }
  };
  EXPECT_EQ(steps("ZoomInButton"), 5);
  // Without this reset, zooming out would begin at 1.25 and take more than four steps.
  piece->transform().setLocalScale({1, 1, 1});
  EXPECT_EQ(steps("ZoomOutButton"), 4);
}

struct Turn {
  const char* button;
  int presses;
  float rotation;
};

class PanningTurnTest : public PanningToolsTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(PanningTurnTest, RotationTurnsFiveDegreesAPressWithoutLimit) {
  const Turn& c = GetParam();
  // A start other than 0 shows that presses add to the angle: 10 + 80 x 5 = 410 and 10 - 80 x 5 =
  // -390, neither wrapped into one full turn.
  piece->transform().setLocalRotation(10);
  press(c.button, c.presses);
  EXPECT_NEAR(piece->transform().localRotation(), c.rotation, 1e-3f);
  EXPECT_EQ(soundCount("Test/button"), c.presses);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanningTurnTest,
                         ::testing::Values(Turn{"RotateLeftButton", 1, 15}, Turn{"RotateRightButton", 1, 5},
                                           Turn{"RotateLeftButton", 80, 410}, Turn{"RotateRightButton", 80, -390}));

TEST_F(PanningToolsTest, DeleteTakesThePieceOffAndClosesTheTools) {
  press("DeleteButton");
  step();
  EXPECT_EQ(at("Canvas/Stack/2-Sauce"), nullptr);
  EXPECT_EQ(tools->selectedItem.get(), nullptr);
  EXPECT_FALSE(tools->shown());
  EXPECT_EQ(soundCount("Test/button"), 1);
}

// No frame passes between the four calls. Once the first has deleted the selected piece, the
// others must do nothing, and the second piece is the witness, still at rotation 0 and scale 1.
TEST_F(PanningToolsTest, ManyPressesInOneFrameAfterADeleteTouchNothingElse) {
  sauce->ApplyItem(3);
  step();
  eng::GameObject* other = at("Canvas/Stack/3-Sauce");
  // Selects the first piece by hand, whichever one was selected after the second was placed.
  tools->selectedItem = piece;
  tools->DeleteClicked();
  tools->DeleteClicked();
  tools->RotateLeftClicked();
  tools->ZoomInClicked();
  step();
  EXPECT_EQ(at("Canvas/Stack/2-Sauce"), nullptr);
  ASSERT_EQ(at("Canvas/Stack/3-Sauce"), other);
  EXPECT_FLOAT_EQ(other->transform().localRotation(), 0);
  EXPECT_FLOAT_EQ(other->transform().localScale().x, 1);
}

TEST_F(PanningToolsTest, TheToolsCloseWhenTheirPieceIsUndone) {
  ASSERT_TRUE(tools->shown());
  sauce->ApplyItem(1);  // the category's undo takes the piece the tools serve
  step();
  EXPECT_FALSE(tools->shown());
  EXPECT_EQ(at("Canvas/Stack/2-Sauce"), nullptr);
}

// The panel (700 x 130) stands just above its piece (80 x 60), below it where the screen's top
// leaves no room, and always on the screen: a tap meant for the piece never lands on a tool.
TEST_F(PanningToolsTest, TheToolsStandBesideTheirPieceOnTheScreenAndNeverOverIt) {
  const struct {
    eng::Vec2 at;  // the piece's anchored position in the stack, whose centre is the canvas point (0, 50)
    bool above;
  } cases[] = {{{0, -100}, true}, {{0, 250}, false}, {{-590, 0}, true}, {{590, 60}, true}, {{300, 280}, false}};
  for (const auto& c : cases) {
    piece->transform().setAnchoredPosition(c.at);
    piece->transform().setLocalRotation(30);
    step();
    ASSERT_TRUE(tools->shown());
    const eng::Vec2 p = canvasPointOf(piece), t = canvasPointOf(at("Canvas/Tools"));
    const std::string where = std::to_string(c.at.x) + "," + std::to_string(c.at.y);
    // The turned piece's bounds reach 50 x 55 from its centre.
    const bool apart = t.y - 65 >= p.y + 55 || t.y + 65 <= p.y - 55;
    EXPECT_TRUE(apart) << where;
    EXPECT_EQ(t.y > p.y, c.above) << where;
    EXPECT_GE(t.x - 350, -640) << where;
    EXPECT_LE(t.x + 350, 640) << where;
    EXPECT_GE(t.y - 65, -360) << where;
    EXPECT_LE(t.y + 65, 360) << where;
  }
}

}  // namespace

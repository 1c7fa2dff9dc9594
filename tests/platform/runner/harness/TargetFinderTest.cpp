/*
 * Checks how a script's target text is resolved to one object, and how an object or a point
 * becomes a screen position. Names are tried against a small tree that holds "Steak" twice, once
 * under Menu and once under Grill, so a bare name can be ambiguous while a path settles it. A
 * lookup that fails gives no result and puts the reason in the error string.
 */
#include <gtest/gtest.h>

#include "platform/runner/harness/TargetFinder.h"
#include "support/EngineTest.h"

using namespace eng;

class TargetFinderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = makeCanvas();
    // The menu's offset carries over to its children, which the pixel test relies on for Burger.
    menu = makeUi("Menu", canvas, {100, 50});
    menuSteak = makeUi("Steak", menu, {0, 0});
    grill = makeUi("Grill", canvas);
    grillSteak = makeUi("Steak", grill);
    burger = makeUi("Burger", menu);
  }
  GameObject *canvas, *menu, *menuSteak, *grill, *grillSteak, *burger;
};

TEST_F(TargetFinderTest, FindsOneActiveObjectByNameOrPathSuffix) {
  struct Case {
    std::string target;
    GameObject* expected;  // null: refused
    std::string errorPart;
  };
  TargetFinder finder(world());
  // A path may start at any level, but its parts must match whole names: "Menu/Steak" is found,
  // while "enu/Steak" is not, although it is a suffix of the text.
  const std::vector<Case> cases = {
      {"Burger", burger, ""},
      {"Menu/Steak", menuSteak, ""},
      {"Canvas/Grill/Steak", grillSteak, ""},
      {"Steak", nullptr, "'Steak' is ambiguous: 2 active objects match (Canvas/Menu/Steak, Canvas/Grill/Steak)"},
      {"Missing", nullptr, "no active object 'Missing'"},
      {"Grill/Burger", nullptr, "no active object 'Grill/Burger'"},
      {"enu/Steak", nullptr, "no active object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(finder.findActive(c.target, error), c.expected) << c.target;
    if (!c.expected) {
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.target << " -> " << error;
    }
  }
}

TEST_F(TargetFinderTest, InactiveObjectsAreNoTargetsButCanBeDumped) {
  // Only the parent is switched off; its child counts as inactive too, which leaves a single
  // active Steak and ends the ambiguity.
  grill->SetActive(false);
  TargetFinder finder(world());
  std::string error;
  EXPECT_EQ(finder.findActive("Steak", error), menuSteak);
  EXPECT_EQ(finder.findActive("Grill/Steak", error), nullptr);
  EXPECT_EQ(finder.findAny("Grill/Steak", error), grillSteak);
  EXPECT_EQ(finder.findAny("Steak", error), menuSteak);  // an active match wins
  EXPECT_EQ(TargetFinder::pathOf(*grillSteak), "Canvas/Grill/Steak");
}

TEST_F(TargetFinderTest, MapsTargetsToScreenPixelsWithYUp) {
  // 1280 x 720 pixels: one canvas unit is one pixel, the canvas centre is the screen centre.
  GameObject* corner = makeUi("Corner", canvas, {-300, -200}, {80, 40});
  corner->transform().setPivot({0, 0});  // the rectangle grows up and right from the anchored point
  GameObject* sprite = world().CreateObject("Flame");
  sprite->transform().setLocalPosition({1, 2, 0});
  TargetFinder finder(world());
  struct Case {
    ScriptTarget target;
    Vec2 expected;
  };
  // The screen centre is (640, 360). Burger sits at its menu's offset: 640 + 100 and 360 + 50.
  // Corner is aimed at through its middle, half of 80 x 40 from the pivot, and not at the pivot
  // itself. Flame is outside the canvas, where one world unit is 72 pixels. The last row is a bare
  // point, measured from the canvas centre.
  const std::vector<Case> cases = {
      {{"Burger", {}}, {740, 410}},
      {{"Corner", {}}, {640 - 300 + 40, 360 - 200 + 20}},
      {{"Flame", {}}, {640 + 72, 360 + 144}},
      {{"", {-200, 100}}, {440, 460}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto p = finder.screenPoint(c.target, error);
    ASSERT_TRUE(p) << c.target.describe() << ": " << error;
    EXPECT_NEAR(p->x, c.expected.x, 0.01) << c.target.describe();
    EXPECT_NEAR(p->y, c.expected.y, 0.01) << c.target.describe();
  }
  std::string error;
  // An ambiguous name gives no point at all, not the first match.
  EXPECT_FALSE(finder.screenPoint({"Steak", {}}, error));
  // Points are in canvas units, so without an active root canvas even a bare point cannot be
  // placed.
  canvas->SetActive(false);
  EXPECT_FALSE(finder.screenPoint({"", {0, 0}}, error));
  EXPECT_NE(error.find("no active root canvas"), std::string::npos) << error;
}

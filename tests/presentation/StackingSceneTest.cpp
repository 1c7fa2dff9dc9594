/*
 * Checks how a stacking scene adds layers, raises the top, undoes, blocks further patties and
 * hands its stack to the next scene. Each case builds a small scene from JSON around one of two
 * component types, drives it by taps or direct calls, then compares the result with numbers worked
 * out from a table of constants. The layers' positions, the top's height and the blocker depend on
 * one another, so most tests follow all three through the same presses. A second, smaller suite
 * only validates scene text and pins the required number of fixed children.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Image.h"
#include "presentation/DecorationItem.h"
#include "presentation/PaletteFixture.h"
#include "presentation/StackingScene.h"
#include "services/Constants.h"
#include "shell/SettingsButton.h"

namespace {

// One row per scene type. A patty stands at base + offset * k when only patties are stacked, and
// it asks for a top at its y less its height / divisor. With base 54, offset 30 and divisor 4, the
// third patty (height 40) stands at 144 and asks for 134.
struct StackCase {
  // Goes into the scene's JSON as the component type, so one scene text serves both rows.
  const char* type;
  // All four are in the stack's local units except divisor, which is a plain ratio. The blocker
  // shows once the top's height is strictly above the blocker value.
  float base, offset, divisor, blocker;
  // Written out rather than derived, so a changed base or offset must be matched here: 54 + 30 =
  // 84, then 114.
  float firstTwo[2];   // where the first two patties stand
  const char* topOf3;  // the top's picture for bun or bread 3
  const char* topOf2;  // not among the resources
  // The name the container takes when Done carries it off; it also names the test case, so it must
  // be unique and alphanumeric.
  const char* stackName;
};

// A stacking scene: the container "Canvas/Board/Stack" (the board at scale 1.2) holds its 7 fixed
// children Plate, Base, the hidden topping templates Lettuce, Tomato, Cheese and Onion, and the
// top "Top" (260 x 80 at local y 120); the hidden patty template (240 x 40) stands outside it. The
// categories "Buns" (code 1, replaceable, swapping Base) and "Lettuce" (code 2, stacked by
// SetPosition(20) from its additionalEvent) share the bar; the buttons PattyButton, UndoButton and
// DoneButton, the hidden Blocker over the patty button and the bar, and the settings button.
class StackingSceneTest : public PaletteFixture, public ::testing::WithParamInterface<StackCase> {
 protected:
  // Takes no step, so when a test begins the scene's first frame has not run. Tests that rely on
  // Start call step() first, and one test depends on pressing before it.
  void SetUp() override {
    PaletteFixture::SetUp();
    // A static that outlives each test; a value left by an earlier one would let the Done check
    // pass by accident.
    Constants::sceneToLoad.clear();
    writePicture("Test/Plain", 20, 20);
    writeCategory("Buns", 3, {60, 50}, {260, 50});
    writeCategory("Lettuce", 3, {60, 50}, {240, 24});
    // Pictures for the top exist for numbers 1 and 3 only. Number 2 is left out so that a choice
    // without a matching top picture can be tested.
    for (const char* n : {"1", "3"}) {
      writePicture(std::string("GameImages/Burger/BurgerDressingScene/Buns/Images/") + n + " Top", 260, 80);
      writePicture(std::string("GameImages/Sandwich/SandwichDressingScene/Bread/Images/") + n, 260, 80);
    }
    // The common tail of the four topping templates. It leaves the object open, and the text after
    // each use supplies the closing brace.
    const std::string fixed = R"("rect": {"sizeDelta": [240, 20]}, "components": [{"type": "Image"}])";
    // Builds the JSON of a 120 x 120 button whose click calls the named operation on SceneManager,
    // so a tap takes the same route as a player's press.
    const auto button = [](const char* name, eng::Vec2 at, const char* op) {
      return std::string(R"({"name": ")") + name + R"(", "rect": {"anchoredPosition": [)" + std::to_string(at.x) +
             ", " + std::to_string(at.y) +
             R"(], "sizeDelta": [120, 120]}, "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "SceneManager", "op": ")" +
             op + R"("}]}]})";
    };
    // The "Test/Plain" and category pictures are written before this load because the scene's text
    // refers to them.
    loadScene(std::string(R"({"version": 1, "objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "SceneManager", "components": [{"type": ")") +
              GetParam().type + R"(", "burger": "Canvas/Board/Stack", "patty": "Canvas/Patty",
        "bunsItem": "Canvas/Buns", "bunTop": "Canvas/Board/Stack/Top", "buttonsBlocker": "Canvas/Blocker",
        "pattySound": "Sounds/thump", "undoSound": "Sounds/undo", "settingsButton": "Canvas/SettingsButton"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Board", "rect": {"anchoredPosition": [0, -60], "sizeDelta": [600, 500]}, "scale": [1.2, 1.2],
         "children": [
          {"name": "Stack", "rect": {"anchoredPosition": [-40, -150], "sizeDelta": [400, 20]}, "children": [
            {"name": "Plate", "rect": {"sizeDelta": [300, 20]}, "components": [{"type": "Image"}]},
            {"name": "Base", "rect": {"anchoredPosition": [0, 30], "sizeDelta": [260, 50]},
             "components": [{"type": "Image", "sprite": "Test/Plain"}]},
            {"name": "Lettuce", "active": false, )" +
              fixed + R"(},
            {"name": "Tomato", "active": false, )" +
              fixed + R"(},
            {"name": "Cheese", "active": false, )" +
              fixed + R"(},
            {"name": "Onion", "active": false, )" +
              fixed + R"(},
            {"name": "Top", "rect": {"anchoredPosition": [0, 120], "sizeDelta": [260, 80]},
             "components": [{"type": "Image", "sprite": "Test/Plain"}]}]}]},
        {"name": "Patty", "active": false, "rect": {"anchoredPosition": [-100, 300], "sizeDelta": [240, 40]},
         "components": [{"type": "Image"}]},
        {"name": "Bar", "rect": {"anchoredPosition": [0, -280], "sizeDelta": [10, 60]},
         "components": [{"type": "HorizontalLayoutGroup"}]},
        {"name": "Element", "active": false, "rect": {"sizeDelta": [10, 10]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Buns", "rect": {"anchoredPosition": [-560, 200], "sizeDelta": [120, 120]},
         "components": [{"type": "Image"}, {"type": "Button"},
           {"type": "DecorationItem", "itemName": "Buns", "itemCode": 1, "subItemsCount": 3, "isReplaceable": true,
            "folderName": "Buns", "resourcesPath": "Test/", "subItemsGrid": "Canvas/Bar", "gridElement": "Canvas/Element",
            "respectiveItem": "Canvas/Board/Stack/Base", "itemSound": "Sounds/pop"}]},
        {"name": "Lettuce", "rect": {"anchoredPosition": [-560, 60], "sizeDelta": [120, 120]},
         "components": [{"type": "Image"}, {"type": "Button"},
           {"type": "DecorationItem", "itemName": "Lettuce", "itemCode": 2, "subItemsCount": 3, "allowMultiple": true,
            "folderName": "Lettuce", "resourcesPath": "Test/", "subItemsGrid": "Canvas/Bar",
            "gridElement": "Canvas/Element", "respectiveItem": "Canvas/Board/Stack/Lettuce", "itemSound": "Sounds/pop",
            "additionalEvent": [{"target": "SceneManager", "op": "SetPosition", "arg": 20}]}]},
        )" + button("PattyButton", {-560, -120}, "AddPattyClicked") +
              "," + button("UndoButton", {560, -100}, "UndoClicked") + "," +
              button("DoneButton", {560, -250}, "DoneClicked") + R"(,
        {"name": "Blocker", "active": false, "rect": {"anchoredPosition": [-300, -200], "sizeDelta": [700, 240]},
         "components": [{"type": "Image"}]},
        {"name": "SettingsButton", "rect": {"anchoredPosition": [560, 280], "sizeDelta": [100, 100]},
         "components": [{"type": "Image"}, {"type": "SettingsButton", "nextButton": "Canvas/SettingsButton/NextButton"}],
         "children": [{"name": "NextButton", "rect": {"sizeDelta": [170, 170]},
                       "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]})");
    scene = component<StackingScene>("SceneManager");
    stack = at("Canvas/Board/Stack");
    top = at("Canvas/Board/Stack/Top");
  }

  // Counts through LiveChildren rather than the raw child list, which lets the tests count right
  // after undos. Any child beyond the fixed ones counts as a layer, whoever put it there.
  int layers() const {
    return static_cast<int>(DecorationItem::LiveChildren(stack->transform()).size()) - StackingScene::kFixedChildren;
  }
  // The newest layer: the one just below the top.
  eng::Transform& newest() {
    // Holds only while the top is the last child and at least one layer is on. On the bare base
    // the same index gives the hidden Onion template.
    const auto& kids = stack->transform().children();
    return *kids[kids.size() - 2];
  }
  // Local to the stack, so the board's 1.2 scale does not enter the comparison with the table's
  // numbers.
  float topY() const { return top->transform().localPosition().y; }
  // How high a new layer of this height at this y would have the top.
  float topHeight(float y, float height) const { return y - height / GetParam().divisor; }
  bool blocked() { return at("Canvas/Blocker")->activeSelf(); }

  StackingScene* scene = nullptr;
  eng::GameObject *stack = nullptr, *top = nullptr;
};

TEST_P(StackingSceneTest, StartSetsTheWayOnToThePlatingWithTheNextButtonHidden) {
  step();
  auto* settings = component<SettingsButton>("Canvas/SettingsButton");
  EXPECT_EQ(settings->nextSceneName(), "DressingScene");
  EXPECT_FALSE(at("Canvas/SettingsButton/NextButton")->activeSelf());
  EXPECT_EQ(soundCount("Sounds/applause"), 0);
}

TEST_P(StackingSceneTest, EachPattyStandsItsOffsetAboveTheLayerBeforeAndTheTopOnlyEverRises) {
  const StackCase& c = GetParam();
  step();
  // The patty template lies outside the container, so its place is converted into the stack's own
  // units. A new patty must keep that x while its y comes from the stacking rule.
  const eng::Vec2 pattyAt = stack->transform().InverseTransformPoint(at("Canvas/Patty")->transform().position().xy());
  // The top starts at 120, the y given in the scene's JSON, and is the floor for the running
  // maximum below.
  float y = c.base, topAt = 120;
  // Six patties raise the burger's top from the third on: 134, 164, 194, 224. The sandwich's sixth
  // stands at 34 + 6 * 15 = 124 and asks for only 124 - 40 / 3 = 110.7, so its top stays at 120
  // throughout.
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    tapOn("Canvas/PattyButton");
    y += c.offset;
    eng::Transform& layer = newest();
    EXPECT_EQ(layer.gameObject().name(), "Patty");
    EXPECT_TRUE(layer.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(layer.localPosition().y, y);
    EXPECT_NEAR(layer.localPosition().x, pattyAt.x, 1e-3f);
    // The top has to remain the last child after every insertion; newest() finds the layer by that
    // order.
    EXPECT_EQ(&stack->transform().children().back()->gameObject(), top);
    topAt = std::max(topAt, topHeight(y, 40));
    EXPECT_FLOAT_EQ(topY(), topAt);
    if (k <= 2) {
      EXPECT_FLOAT_EQ(y, c.firstTwo[k - 1]);
    }
  }
  EXPECT_EQ(layers(), 6);
  EXPECT_EQ(soundCount("Sounds/thump"), 6);
  EXPECT_FALSE(blocked());
}

TEST_P(StackingSceneTest, UndoPutsTheTopBackExactlyEvenForALayerThatDidNotRaiseItDownToTheFixedBase) {
  step();
  // The top's height before each patty, so before[k] is what undoing down to k layers must
  // restore. For the burger it holds 120, 120, 120, 134, 164: undoing a patty that raised nothing
  // must not lower the top.
  std::vector<float> before;
  for (int k = 0; k < 5; ++k) {
    before.push_back(topY());
    scene->AddPattyClicked();
  }
  ASSERT_EQ(before[0], before[1]);  // the first patty leaves the top where it was
  for (int k = 4; k >= 0; --k) {
    tapOn("Canvas/UndoButton");
    EXPECT_EQ(layers(), k);
    EXPECT_FLOAT_EQ(topY(), before[k]) << k;
    EXPECT_EQ(&stack->transform().children().back()->gameObject(), top);
  }
  tapOn("Canvas/UndoButton");  // at the fixed base: refused, silently
  EXPECT_EQ(childNames("Canvas/Board/Stack"),
            (std::vector<std::string>{"Plate", "Base", "Lettuce", "Tomato", "Cheese", "Onion", "Top"}));
  EXPECT_EQ(soundCount("Sounds/undo"), 5);
  // The refused undo must leave the stacking height alone too. Had it taken off another offset,
  // this patty would stand below its first place.
  scene->AddPattyClicked();  // and the stack grows from the base again
  EXPECT_FLOAT_EQ(newest().localPosition().y, GetParam().firstTwo[0]);
}

TEST_P(StackingSceneTest, UndosWithinOneFrameTakeOneLayerEach) {
  step();
  std::vector<float> before;
  for (int k = 0; k < 4; ++k) {
    before.push_back(topY());
    scene->AddPattyClicked();
  }
  // No frame passes between these calls, so each undo has to pick a layer the previous one has not
  // already taken. Three undos from four patties leave one.
  scene->UndoClicked();
  scene->UndoClicked();
  scene->UndoClicked();
  step();
  EXPECT_EQ(layers(), 1);
  EXPECT_FLOAT_EQ(topY(), before[1]);
  // Only one layer is left for these two presses: the first takes it and the second is refused
  // without a sound, which makes four undo sounds in all.
  scene->UndoClicked();
  scene->UndoClicked();
  step();
  EXPECT_EQ(layers(), 0);
  EXPECT_EQ(soundCount("Sounds/undo"), 4);
}

TEST_P(StackingSceneTest, TheBlockerShowsPastTheHeightStaysUntilAnyUndoAndRefusesPatties) {
  const StackCase& c = GetParam();
  step();
  float y = c.base;
  int added = 0;
  // The bound of 40 ends the loop if the blocker never shows, and the assertion after it then
  // fails instead of the test hanging. The burger needs 7 patties (264 - 10 = 254, over 230), the
  // sandwich 12 (214 - 13.3 = 200.7, over 200).
  while (!blocked() && added < 40) {
    // Checked before each tap: while the blocker is hidden, the last height must not be over the
    // limit. Together with the check after the loop, this pins the blocker to the exact patty that
    // crosses it.
    EXPECT_LE(topHeight(y, 40), c.blocker) << "the blocker came late";
    tapOn("Canvas/PattyButton");
    y += c.offset;
    ++added;
  }
  ASSERT_TRUE(blocked());
  EXPECT_GT(topHeight(y, 40), c.blocker);
  // The patty button lies under it; a press that reaches the scene anyway is refused.
  scene->AddPattyClicked();
  // The same refusal by the other route: the direct call tests the scene's own guard, while this
  // tap lands where the blocker covers the button. Neither may add a layer or a sound.
  tapOn("Canvas/PattyButton");
  EXPECT_EQ(layers(), added);
  EXPECT_EQ(soundCount("Sounds/thump"), added);
  // A topping over the height, then an undo that leaves the top above it: the blocker goes.
  component<DecorationItem>("Canvas/Lettuce")->ApplyItem(2);
  ASSERT_TRUE(blocked());
  // The undo button stands at the right, clear of the blocker's area, so it can still be tapped
  // while the bar and the patty button are covered.
  tapOn("Canvas/UndoButton");
  EXPECT_FALSE(blocked());
  // Also proves that the topping really was stacked. Had it been refused, the undo would have
  // taken the last patty instead and left the burger's top at 224, under 230.
  EXPECT_GT(topY(), c.blocker);
  // The next layer over the height shows it again, even when the top does not move.
  component<DecorationItem>("Canvas/Lettuce")->ApplyItem(3);
  EXPECT_TRUE(blocked());
}

TEST_P(StackingSceneTest, AToppingStandsByItsOwnOffsetAndComesOffLikeAPatty) {
  const StackCase& c = GetParam();
  step();
  tapOn("Canvas/Lettuce");
  tapOn("Canvas/Bar/2");
  // A topping is named by its number and category, unlike a patty, which keeps its template's
  // name.
  EXPECT_EQ(newest().gameObject().name(), "2-Lettuce");
  // The 20 is the argument of the category's additionalEvent, used in place of the patty's offset.
  // The patty that follows builds on the topping: 54 + 20 = 74, then 104 for the burger.
  EXPECT_FLOAT_EQ(newest().localPosition().y, c.base + 20);
  scene->AddPattyClicked();
  EXPECT_FLOAT_EQ(newest().localPosition().y, c.base + 20 + c.offset);
  tapOn("Canvas/UndoButton");
  tapOn("Canvas/UndoButton");
  EXPECT_EQ(layers(), 0);
  EXPECT_FLOAT_EQ(topY(), 120);
}

TEST_P(StackingSceneTest, ABunOrBreadChoiceAlsoChangesTheTopsPictureByItsNumber) {
  const StackCase& c = GetParam();
  step();
  tapOn("Canvas/Buns");
  tapOn("Canvas/Bar/3");
  EXPECT_EQ(component<eng::Image>("Canvas/Board/Stack/Base")->sprite->path(), "Test/Buns/Images/3");
  EXPECT_EQ(component<eng::Image>("Canvas/Board/Stack/Top")->sprite->path(), c.topOf3);
  // The new picture must not resize the top.
  EXPECT_EQ(top->transform().rectSize(), (eng::Vec2{260, 80}));
  // A top picture that is missing is named in the log and the top keeps the one it shows.
  tapOn("Canvas/Bar/2");
  EXPECT_EQ(component<eng::Image>("Canvas/Board/Stack/Top")->sprite->path(), c.topOf3);
  // The quotes around the path make the match cover the whole name, and the count of 1 means the
  // missing picture is reported once.
  EXPECT_EQ(errorsContaining(std::string("\"") + c.topOf2 + "\""), 1);
}

TEST_P(StackingSceneTest, DoneCarriesTheStackRenamedAcrossTheSceneLoadWhereItStoodOnScreen) {
  const StackCase& c = GetParam();
  step();
  scene->AddPattyClicked();
  tapOn("Canvas/Lettuce");
  tapOn("Canvas/Bar/3");
  scene->AddPattyClicked();
  // Reads the stack's transform and the current view at each call, so the same local point can be
  // measured before and after the scene change.
  const auto screenOf = [&](eng::Vec2 local) {
    const eng::Vec2 world = stack->transform().TransformPoint(local);
    return eng::View::current(engine->world()).WorldToScreenPoint({world.x, world.y, 0});
  };
  const eng::Vec2 origin = screenOf(eng::Vec2{0, 0});
  // A second point away from the origin catches a lost scale, which the origin alone would miss.
  // Without the board's 1.2, this one would land 40 by 30 canvas units too near.
  const eng::Vec2 corner = screenOf(eng::Vec2{200, 150});
  const eng::Vec2 topOnScreen = canvasPointOf(top);
  const int buttonSounds = soundCount("Test/button");
  scene->DoneClicked();
  scene->DoneClicked();  // a second press in the same frame changes nothing
  // The container must leave its parent and be persistent, or it would go with the canvas when the
  // scene is replaced.
  EXPECT_EQ(stack->transform().parent(), nullptr);
  EXPECT_EQ(stack->name(), c.stackName);
  EXPECT_TRUE(stack->persistent());
  EXPECT_EQ(Constants::sceneToLoad, "DressingScene");
  EXPECT_EQ(soundCount("Test/button"), buttonSounds + 1);
  step();  // the loading scene replaces this one
  // Compares pointers: the very same object must survive, not a copy with the same name. The
  // layers and the top are then read through it.
  ASSERT_EQ(world().Find(c.stackName), stack);
  EXPECT_EQ(world().Find("Canvas"), nullptr);
  EXPECT_EQ(layers(), 3);
  // Built after the step, so the second of each pair is measured under the new scene's view,
  // against the places saved earlier.
  const std::pair<eng::Vec2, eng::Vec2> places[] = {
      {origin, screenOf(eng::Vec2{0, 0})}, {corner, screenOf(eng::Vec2{200, 150})}, {topOnScreen, canvasPointOf(top)}};
  for (const auto& [was, now] : places) {
    EXPECT_NEAR(now.x, was.x, 1e-3f);
    EXPECT_NEAR(now.y, was.y, 1e-3f);
  }
}

TEST_P(StackingSceneTest, APressBeforeTheScenesFirstFrameStillStacksOnTheBase) {
  scene->AddPattyClicked();  // input comes before the first frame's Start
  EXPECT_FLOAT_EQ(newest().localPosition().y, GetParam().firstTwo[0]);
  // Start runs here, after a patty is already on. It must not set the height back to the base, or
  // the next patty would stand on the first one's place.
  step();
  scene->AddPattyClicked();
  EXPECT_FLOAT_EQ(newest().localPosition().y, GetParam().firstTwo[1]);
}

TEST_P(StackingSceneTest, AnUndoAtTheBaseOfAContainerGrownByCodeTakesNothingOff) {
  // With this child the container holds eight, so a plain count would report one added layer
  // although none was stacked. Undo must not take it, nor the top, for a layer.
  world().CreateObject("Extra", &stack->transform(), true);  // files with another number are refused
  step();
  tapOn("Canvas/UndoButton");
  EXPECT_EQ(DecorationItem::LiveChildren(stack->transform()).size(), 8u);
  EXPECT_EQ(soundCount("Sounds/undo"), 0);
}

// A child count and the message expected for it; a null message means the file must validate with
// no faults at all.
struct Container {
  int children;
  const char* fault;  // none when the scene loads
};

class StackingContainerTest : public PaletteFixture, public ::testing::WithParamInterface<Container> {};

TEST_P(StackingContainerTest, AStackingSceneWhoseContainerDoesNotHoldSevenFixedChildrenIsRefusedSayingWhereAndWhy) {
  std::string children;
  // Builds that many bare children with neutral names, so the check can rest on the count alone.
  // With 0 the list is empty but still valid JSON.
  for (int i = 0; i < GetParam().children; ++i)
    children += std::string(i ? ", " : "") + R"({"name": "Layer)" + std::to_string(i) + R"(", "rect": {}})";
  for (const char* type : {"BurgerDressingScene", "SandwichDressingScene"}) {
    SCOPED_TRACE(type);
    const std::string text = std::string(R"({"version": 1, "objects": [
      {"name": "SceneManager", "components": [{"type": ")") +
                             type + R"(", "burger": "Canvas/Stack"}]},
      {"name": "Canvas", "rect": {}, "children": [{"name": "Stack", "rect": {}, "children": [)" +
                             children + "]}]}]}";
    std::vector<std::string> faults;
    // Validates the text without loading it. The whole list of faults is compared, so an extra
    // fault fails as surely as a missing one.
    for (const eng::SceneFault& f : eng::validateSceneFile(eng::SceneFileKind::Scene, "Stacking.json", text,
                                                           eng::SceneSource::fromResources(engine->resources())))
      faults.push_back(f.text());
    if (GetParam().fault)
      EXPECT_EQ(faults, std::vector<std::string>{std::string("Stacking.json: /objects/0/components/0/burger: ") +
                                                 GetParam().fault});
    else EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

// Seven is the one accepted count; one fewer, one more and none at all are each refused with the
// number found.
INSTANTIATE_TEST_SUITE_P(
    Counts, StackingContainerTest,
    ::testing::Values(
        Container{7, nullptr},
        Container{6,
                  "the stack container holds 6 children; it needs exactly 7 fixed ones (the base layers and the top)"},
        Container{8,
                  "the stack container holds 8 children; it needs exactly 7 fixed ones (the base layers and the top)"},
        Container{
            0, "the stack container holds 0 children; it needs exactly 7 fixed ones (the base layers and the top)"}));

// The two rows differ in more than scale: six patties lift the burger's top but not the
// sandwich's, and only the burger's top pictures carry the suffix " Top".
INSTANTIATE_TEST_SUITE_P(Scenes, StackingSceneTest,
                         ::testing::Values(StackCase{"BurgerDressingScene",
                                                     54,
                                                     30,
                                                     4,
                                                     230,
                                                     {84, 114},
                                                     "GameImages/Burger/BurgerDressingScene/Buns/Images/3 Top",
                                                     "GameImages/Burger/BurgerDressingScene/Buns/Images/2 Top",
                                                     "Burger"},
                                           StackCase{"SandwichDressingScene",
                                                     34,
                                                     15,
                                                     3,
                                                     200,
                                                     {49, 64},
                                                     "GameImages/Sandwich/SandwichDressingScene/Bread/Images/3",
                                                     "GameImages/Sandwich/SandwichDressingScene/Bread/Images/2",
                                                     "Sandwich"}),
                         [](const auto& info) { return std::string(info.param.stackName); });

}  // namespace

/*
 * Exercises the decoration palette: a category button fills a bar with numbered thumbnails, and a
 * thumbnail either swaps the picture of an existing piece or places a new one in the stack. The
 * fixture loads the palette, finds three categories and records whose additionalEvent fires in
 * raised. Tests set a category's fields before their first step(), then tap or call ApplyItem and
 * compare child names, sprite paths, sounds and events. Parameterised tests cover the thumbnail
 * bar, swapping, placing and rebuilding.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "presentation/DecorationItem.h"
#include "presentation/PaletteFixture.h"
#include "presentation/PanningTools.h"

namespace {

class DecorationItemTest : public PaletteFixture {
 protected:
  void SetUp() override {
    PaletteFixture::SetUp();
    loadPalette();
    buns = component<DecorationItem>("Canvas/Buns");
    cheese = component<DecorationItem>("Canvas/Cheese");
    sauce = component<DecorationItem>("Canvas/Sauce");
    // The item is captured by value, so each listener keeps its own category, and raised lists the
    // names in firing order.
    for (DecorationItem* item : {buns, cheese, sauce})
      item->additionalEvent->AddListener([this, item] { raised.push_back(item->itemName); });
  }
  // The picture a thumbnail or piece shows.
  std::string spriteOf(const std::string& path) {
    const eng::Image* image = component<eng::Image>(path);
    // A missing image or sprite gives an empty path, so a comparison with a real path fails
    // instead of crashing.
    return image && image->sprite ? image->sprite->path() : "";
  }
  // The pieces placed in the stack: its children after the bun and the two templates.
  std::vector<std::string> pieces() {
    std::vector<std::string> names = childNames("Canvas/Stack");
    // The stack must hold at least the bun and both templates, or begin() + 3 would lie past the
    // end.
    return {names.begin() + 3, names.end()};
  }

  DecorationItem *buns = nullptr, *cheese = nullptr, *sauce = nullptr;
  std::vector<std::string> raised;  // the categories whose additionalEvent fired, in order
};

struct Bar {
  const char* grid;
  float space;
  eng::Vec2 size;  // of the filled grid, for the 3 buns of 60 x 50
};

class DecorationBarTest : public DecorationItemTest, public ::testing::WithParamInterface<Bar> {};

TEST_P(DecorationBarTest, ACategoryButtonFillsTheBarWithItsNumberedThumbnailsAndSizesIt) {
  const Bar& c = GetParam();
  // The grid and spacing are set before the first step, so the category already has them when the
  // scene starts.
  buns->subItemsGrid = at(c.grid);
  buns->thumbnailsSpace = c.space;
  step();
  at(c.grid)->transform().setAnchoredPosition({40, 40});  // a bar scrolled away goes back on a rebuild
  // Comparing with a std::string compares the text; two const char pointers would compare
  // addresses. Each grid has its own resting position to return to.
  const eng::Vec2 home = c.grid == std::string("Canvas/Bar") ? eng::Vec2{0, -250} : eng::Vec2{520, 0};
  tapOn("Canvas/Buns");
  EXPECT_EQ(childNames(c.grid), (std::vector<std::string>{"1", "2", "3"}));
  for (const char* n : {"1", "2", "3"}) {
    const std::string thumb = std::string(c.grid) + "/" + n;
    EXPECT_EQ(spriteOf(thumb), std::string("Test/Buns/Thumbs/") + n);
    EXPECT_EQ(at(thumb)->transform().rectSize(), (eng::Vec2{60, 50})) << n;
    EXPECT_TRUE(at(thumb)->activeSelf());
  }
  const eng::Transform& grid = at(c.grid)->transform();
  EXPECT_EQ(grid.anchoredPosition(), home);
  // Each thumbnail adds its width and the spacing plus 5: with spacing 9 the row is 3 * 60 + 3 *
  // 14 = 222, with 20 it is 3 * 60 + 3 * 25 = 255. The column adds one spare row, 4 * 50 + 3 * 14
  // = 242. The size across stays 130.
  EXPECT_FLOAT_EQ(grid.rectSize().x, c.size.x);
  EXPECT_FLOAT_EQ(grid.rectSize().y, c.size.y);
  // The layout itself gets the plain spacing; the extra 5 goes into the grid's size alone.
  EXPECT_FLOAT_EQ(at(c.grid)->GetComponent<eng::LayoutGroup>()->spacing, c.space);
  EXPECT_EQ(soundCount("Test/button"), 1);
  EXPECT_TRUE(raised.empty());  // showing thumbnails applies nothing
}

// Across: N widths and N spacings plus 5 each; down: one row more than it holds.
INSTANTIATE_TEST_SUITE_P(Bars, DecorationBarTest,
                         ::testing::Values(Bar{"Canvas/Bar", 9, {60 * 3 + 14 * 3, 130}},
                                           Bar{"Canvas/Bar", 20, {60 * 3 + 25 * 3, 130}},
                                           Bar{"Canvas/Column", 9, {130, 50 * 4 + 14 * 3}}));

// One tap on thumbnail num. Thumbnail 1 sounds as an undo when either flag is set, while the
// others pop.
struct Swap {
  bool isOptional, canUndo;
  int num;
  const char* sound;
};

class DecorationSwapTest : public DecorationItemTest, public ::testing::WithParamInterface<Swap> {};

TEST_P(DecorationSwapTest, AReplaceableThumbnailSwapsThePictureOfItsPieceKeepingItsSize) {
  const Swap& c = GetParam();
  buns->isOptional = c.isOptional;
  buns->canUndo = c.canUndo;
  step();
  tapOn("Canvas/Buns");
  tapOn("Canvas/Bar/" + std::to_string(c.num));
  eng::GameObject* bun = at("Canvas/Stack/Bun");
  EXPECT_TRUE(bun->activeSelf());
  // Holds for thumbnail 1 with the undo sound as well: a category that swaps still puts picture 1
  // on its piece.
  EXPECT_EQ(spriteOf("Canvas/Stack/Bun"), "Test/Buns/Images/" + std::to_string(c.num));
  EXPECT_EQ(bun->transform().rectSize(), (eng::Vec2{200, 60}));
  EXPECT_EQ(buns->selectedSubItemNum, c.num);
  EXPECT_EQ(soundCount(c.sound), 1);
  // Together with the line above, this shows that the other of the two sounds stayed silent.
  EXPECT_EQ(soundCount("Sounds/pop") + soundCount("Sounds/undo"), 1);
  EXPECT_EQ(pieces(), std::vector<std::string>{});
  EXPECT_EQ(raised, std::vector<std::string>{"Buns"});
}

INSTANTIATE_TEST_SUITE_P(Sounds, DecorationSwapTest,
                         ::testing::Values(Swap{false, false, 1, "Sounds/pop"}, Swap{false, false, 3, "Sounds/pop"},
                                           Swap{true, false, 1, "Sounds/undo"}, Swap{true, false, 2, "Sounds/pop"},
                                           Swap{false, true, 1, "Sounds/undo"}));

// Sub-items are applied in order, each adding a piece at the end. In {3, 2, 3} the first 3 goes
// and its replacement comes last, which leaves 2 and then 3.
struct Placing {
  bool allowMultiple;
  std::vector<int> applied;
  bool oneFrame;                    // all applied within one frame
  std::vector<std::string> pieces;  // left in the stack, in order
};

class DecorationPlacingTest : public DecorationItemTest, public ::testing::WithParamInterface<Placing> {};

TEST_P(DecorationPlacingTest, APieceOfTheSameSubItemReplacesTheOldUnlessManyAreAllowed) {
  const Placing& c = GetParam();
  cheese->allowMultiple = c.allowMultiple;
  step();
  eng::GameObject* newest = nullptr;
  for (int num : c.applied) {
    cheese->ApplyItem(num);
    // Taken right after ApplyItem, before a step: the new piece must already be the last child.
    newest = &at("Canvas/Stack")->transform().children().back()->gameObject();
    if (!c.oneFrame) step();
  }
  // Replaced pieces are counted after a step, so that the ones removed during the frame are gone.
  // With {2, 2, 2} in one frame, three pieces were made and one may remain.
  step();
  EXPECT_EQ(pieces(), c.pieces);
  // The newest piece is the stack's last child, made from the template at its place.
  eng::Transform& stack = at("Canvas/Stack")->transform();
  ASSERT_EQ(&stack.children().back()->gameObject(), newest);
  const std::string last = std::to_string(c.applied.back());
  EXPECT_EQ(newest->name(), last + "-Cheese");
  EXPECT_TRUE(newest->activeSelf());
  EXPECT_EQ(newest->GetComponent<eng::Image>()->sprite->path(), "Test/Cheese/Images/" + last);
  EXPECT_EQ(newest->transform().rectSize(), (eng::Vec2{180, 30}));
  const eng::Vec3 from = at("Canvas/Stack/Layer")->transform().position();
  EXPECT_NEAR(newest->transform().position().x, from.x, 1e-5f);
  EXPECT_NEAR(newest->transform().position().y, from.y, 1e-5f);
  EXPECT_EQ(cheese->selectedSubItemNum, c.applied.back());
  // Each application pops and raises the event once, also when its piece replaces another.
  EXPECT_EQ(soundCount("Sounds/pop"), static_cast<int>(c.applied.size()));
  EXPECT_EQ(raised.size(), c.applied.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, DecorationPlacingTest,
                         ::testing::Values(Placing{false, {2, 2}, false, {"2-Cheese"}},
                                           Placing{false, {2, 3}, false, {"2-Cheese", "3-Cheese"}},
                                           Placing{false, {3, 2, 3}, false, {"2-Cheese", "3-Cheese"}},
                                           Placing{false, {2, 2, 2}, true, {"2-Cheese"}},
                                           Placing{true, {2, 2}, false, {"2-Cheese", "2-Cheese"}},
                                           Placing{true, {1, 1}, true, {"1-Cheese", "1-Cheese"}}));

TEST_F(DecorationItemTest, APlacedPieceBecomesTheToolsPieceWithoutShowingThem) {
  step();
  sauce->ApplyItem(3);
  auto* tools = component<PanningTools>("Canvas/Tools");
  // The piece is handed to the tools on placing, but they stay closed.
  EXPECT_EQ(tools->selectedItem.get(), at("Canvas/Stack/3-Sauce"));
  EXPECT_FALSE(tools->shown());
}

TEST_F(DecorationItemTest, TheUndoThumbnailTakesOffTheNewestPieceFirstAndSkipsOnesAlreadyGone) {
  // Without this the second 3 would replace the first, and there would be three pieces to undo
  // instead of four.
  sauce->allowMultiple = true;
  step();
  for (int num : {2, 3, 4, 3}) sauce->ApplyItem(num);
  step();
  const auto undo = [&] {
    // Sub-item 1 of this category takes a piece off instead of placing one.
    sauce->ApplyItem(1);
    step();
  };
  undo();
  EXPECT_EQ(pieces(), (std::vector<std::string>{"2-Sauce", "3-Sauce", "4-Sauce"}));
  undo();
  EXPECT_EQ(pieces(), (std::vector<std::string>{"2-Sauce", "3-Sauce"}));
  // Two undos have taken off the second 3 and the 4, so one piece of this name is left to delete.
  world().Destroy(at("Canvas/Stack/3-Sauce"));  // deleted with the tools
  step();
  // The undo list still holds the deleted piece, so this undo uses up that entry and the 2 stays
  // until the next one.
  undo();  // reaches the deleted piece: nothing visible goes
  EXPECT_EQ(pieces(), (std::vector<std::string>{"2-Sauce"}));
  undo();
  EXPECT_EQ(pieces(), std::vector<std::string>{});
  undo();  // nothing left: the sound and the event only
  EXPECT_EQ(soundCount("Sounds/undo"), 5);
  EXPECT_EQ(soundCount("Sounds/pop"), 4);
  // Four placings and five undos, counting those that removed nothing: 4 + 5 = 9 events.
  EXPECT_EQ(raised.size(), 9u);
  EXPECT_EQ(sauce->selectedSubItemNum, 1);
}

TEST_F(DecorationItemTest, AnUndoOfAPieceThatWasReplacedRemovesNothingVisible) {
  step();
  sauce->ApplyItem(2);
  sauce->ApplyItem(2);  // replaces the first
  step();
  // Takes off the second 2. The replaced first 2 is still on the undo list beneath it, which the
  // undos below run into.
  sauce->ApplyItem(1);
  step();
  EXPECT_EQ(pieces(), std::vector<std::string>{});
  sauce->ApplyItem(4);
  sauce->ApplyItem(1);
  sauce->ApplyItem(1);  // the replaced one: nothing
  step();
  EXPECT_EQ(pieces(), std::vector<std::string>{});
}

// Two category presses in a row, and whether the second fills the bar anew. Sauce pressed twice is
// rebuilt because its first thumbnail is not named after its code; Buns after Sauce is rebuilt
// because the matching name belongs to another category.
struct Rebuild {
  const char* first;
  const char* second;
  bool rebuilt;
};

class DecorationRebuildTest : public DecorationItemTest, public ::testing::WithParamInterface<Rebuild> {};

// A category pressed while the bar holds thumbnails named after its code keeps the bar, but only
// when they are its own: thumbnails are named 1, 2, ..., so the rule on names alone would leave the
// code-1 category unable to bring its thumbnails back once another had filled the bar.
TEST_P(DecorationRebuildTest, TheBarIsKeptOnlyWhenItsFirstThumbnailIsNamedAfterTheCodeAndIsThisCategorys) {
  const Rebuild& c = GetParam();
  step();
  tapOn(std::string("Canvas/") + c.first);
  // The reference reads null once its object is destroyed, so it tells a rebuilt bar from a kept
  // one even though the new thumbnail has the same name.
  const eng::Ref<eng::GameObject> before = at("Canvas/Bar/1");
  // The tools are given an item and opened first, so that a rebuild has something to close.
  component<PanningTools>("Canvas/Tools")->selectedItem = at("Canvas/Buns");
  component<PanningTools>("Canvas/Tools")->Show(true);
  tapOn(std::string("Canvas/") + c.second);
  step();
  EXPECT_EQ(before.get() == nullptr, c.rebuilt);
  // The button sound comes with a filling of the bar, so a press that keeps the bar is silent.
  EXPECT_EQ(soundCount("Test/button"), c.rebuilt ? 2 : 1);
  EXPECT_EQ(component<PanningTools>("Canvas/Tools")->shown(), !c.rebuilt);  // a rebuild closes the tools
  const std::string shown = std::string("Test/") + c.second + "/Thumbs/1";
  EXPECT_EQ(spriteOf("Canvas/Bar/1"), shown);
}

INSTANTIATE_TEST_SUITE_P(Presses, DecorationRebuildTest,
                         ::testing::Values(Rebuild{"Buns", "Buns", false}, Rebuild{"Sauce", "Sauce", true},
                                           Rebuild{"Sauce", "Buns", true}, Rebuild{"Buns", "Sauce", true}));

TEST_F(DecorationItemTest, ShowOnStartFillsTheBarAtTheSceneStart) {
  sauce->showOnStart = true;
  // No tap is made: the flag is set before the first step, and the start alone fills the bar and
  // plays the sound once.
  step();
  EXPECT_EQ(childNames("Canvas/Bar"), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(soundCount("Test/button"), 1);
}

TEST_F(DecorationItemTest, AThumbnailOrPictureMissingFromTheFolderIsNamedOnceInTheLogAndTheRestShow) {
  // The files go before the first step, so the category never finds them. Sub-item 3 keeps its
  // thumbnail but loses its picture and so is left out, while 1 stays.
  std::filesystem::remove(res() / "Test/Sauce/Thumbs/2.png");
  std::filesystem::remove(res() / "Test/Sauce/Images/3.png");
  std::filesystem::remove(res() / "Test/Sauce/Images/1.png");  // the undo thumbnail places no picture
  step();
  tapOn("Canvas/Sauce");
  EXPECT_EQ(childNames("Canvas/Bar"), (std::vector<std::string>{"1", "4"}));
  // The size follows the two thumbnails shown, not the four numbers: 2 * 60 + 2 * 14 = 148.
  EXPECT_FLOAT_EQ(at("Canvas/Bar")->transform().rectSize().x, 60 * 2 + 14 * 2);
  // Filling the bar with another category and then with Sauce again goes over the same gaps, and
  // must not log them a second time.
  tapOn("Canvas/Cheese");
  tapOn("Canvas/Sauce");
  EXPECT_EQ(childNames("Canvas/Bar"), (std::vector<std::string>{"1", "4"}));
  EXPECT_EQ(errorsContaining("\"Test/Sauce/Thumbs/2\""), 1);
  EXPECT_EQ(errorsContaining("\"Test/Sauce/Images/3\""), 1);
  // Two errors for the whole folder, so the missing picture 1 is not reported.
  EXPECT_EQ(errorsContaining("Test/Sauce/"), 2);
  // Thumbnail 4 stands second in the bar, yet places piece 4: the number comes from its name, not
  // its position.
  tapOn("Canvas/Bar/4");
  EXPECT_EQ(pieces(), std::vector<std::string>{"4-Sauce"});
}

}  // namespace

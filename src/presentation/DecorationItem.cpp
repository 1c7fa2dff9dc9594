/*
 * Fills a thumbnail bar for one topping category and applies the chosen thumbnail to the food.
 * Start ties the category's button to ShowSubItems, which replaces what the bar holds with
 * thumbnails from makeThumbnail; pressing one calls ApplyItem, which swaps a picture, takes a
 * piece off or places a new one. Because categories may share a bar, ownership is judged by the
 * thumbnails list and not by names alone. Destroyed objects stay among the children until the
 * frame ends, so searches and measurements go through LiveChildren.
 */
#include "presentation/DecorationItem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "presentation/PanningTools.h"
#include "services/Sfx.h"

ENG_TYPE(DecorationItem, eng::Behaviour) {
  b.field("itemName", &DecorationItem::itemName);
  b.field("itemCode", &DecorationItem::itemCode);
  b.field("subItemsCount", &DecorationItem::subItemsCount);
  b.field("isReplaceable", &DecorationItem::isReplaceable);
  b.field("isOptional", &DecorationItem::isOptional);
  b.field("canUndo", &DecorationItem::canUndo);
  b.field("allowMultiple", &DecorationItem::allowMultiple);
  b.field("folderName", &DecorationItem::folderName);
  b.field("resourcesPath", &DecorationItem::resourcesPath);
  b.field("subItemsGrid", &DecorationItem::subItemsGrid);
  b.field("thumbnailsSpace", &DecorationItem::thumbnailsSpace);
  b.field("gridElement", &DecorationItem::gridElement);
  b.field("respectiveItem", &DecorationItem::respectiveItem);
  b.field("showOnStart", &DecorationItem::showOnStart);
  b.field("itemSound", &DecorationItem::itemSound);
  b.field("panningTools", &DecorationItem::panningTools);
  b.field("additionalEvent", &DecorationItem::additionalEvent);
  b.op("ShowSubItems", &DecorationItem::ShowSubItems);
  b.op("ApplyItem", &DecorationItem::ApplyItem);
}

namespace {
constexpr float kCellMargin = 5;  // added to the spacing of each thumbnail when the bar is sized
}

void DecorationItem::Start() {
  sfx = Sfx::FindInScene(*this);
  if (eng::GameObject* grid = subItemsGrid.get()) {
    if (eng::Button* button = gameObject().GetComponent<eng::Button>()) {
      // The listener holds a Ref instead of a bare pointer, so a press that comes after this
      // component is gone finds null and does nothing.
      eng::Ref<DecorationItem> self = this;
      button->onClick->AddListener([self] {
        if (DecorationItem* item = self.get()) item->ShowSubItems();
      });
    } else {
      eng::Log::error("DecorationItem " + itemName + " has no Button on " + name() + " to show its thumbnails");
    }
    // Taken before the first fill, because ShowSubItems puts the bar back to this place at each
    // rebuild.
    subItemsGridPos = grid->transform().anchoredPosition();
  }
  if (showOnStart) ShowSubItems();
  undoSound = resources().clip("Sounds/undo");
}

std::vector<eng::Transform*> DecorationItem::LiveChildren(const eng::Transform& parent) {
  std::vector<eng::Transform*> out;
  for (eng::Transform* child : parent.children())
    if (!child->gameObject().isDestroying()) out.push_back(child);
  return out;
}

// No slash is put between the first two parts, so resourcesPath has to bring its own: "P/" and "F"
// give "P/F/Thumbs/3" for thumbnail 3.
std::string DecorationItem::thumbPath(int num) const {
  return resourcesPath + folderName + "/Thumbs/" + std::to_string(num);
}

std::string DecorationItem::imagePath(int num) const {
  return resourcesPath + folderName + "/Images/" + std::to_string(num);
}

// Thumbnails are numbered from 1, so a category left at itemCode 0 gets false here and rebuilds
// its bar at each press.
bool DecorationItem::showsOwnBar(const eng::Transform& grid) const {
  const std::vector<eng::Transform*> shown = LiveChildren(grid);
  if (shown.empty() || shown.front()->gameObject().name() != std::to_string(itemCode)) return false;
  // Thumbnails are named 1, 2, ... whoever made them: only this category's own bar is kept, or a
  // category of code 1 could never bring its thumbnails back once another had filled the bar.
  return ownsThumbnail(shown.front()->gameObject());
}

bool DecorationItem::ShowsItsThumbnails() const {
  const eng::GameObject* grid = subItemsGrid.get();
  if (!grid) return false;
  const std::vector<eng::Transform*> shown = LiveChildren(grid->transform());
  return !shown.empty() && ownsThumbnail(shown.front()->gameObject());
}

// Compares the objects themselves. The argument is an existing object, so an entry whose thumbnail
// is gone, and reads as null, cannot match.
bool DecorationItem::ownsThumbnail(const eng::GameObject& thumb) const {
  return std::any_of(thumbnails.begin(), thumbnails.end(),
                     [&thumb](const eng::Ref<eng::GameObject>& t) { return t.get() == &thumb; });
}

void DecorationItem::ShowSubItems() {
  eng::GameObject* gridObject = subItemsGrid.get();
  if (!gridObject) return;
  eng::Transform& grid = gridObject->transform();
  // Leaving before the sound and the panel call means that a press for a bar already shown is
  // silent and keeps the tool panel as it is.
  if (showsOwnBar(grid)) return;
  if (sfx) sfx->PlayButtonSound();
  if (PanningTools* tools = panningTools.get()) tools->Show(false);
  for (eng::Transform* child : LiveChildren(grid)) world().Destroy(&child->gameObject());
  thumbnails.clear();
  // False ends the loop, since the cause would stop the later thumbnails as well. A thumbnail left
  // out for its picture returns true, so the numbers may have gaps, such as 1, 3, 4.
  for (int n = 1; n <= subItemsCount; ++n)
    if (!makeThumbnail(grid, n)) break;
  grid.setAnchoredPosition(subItemsGridPos);
  // The size follows the thumbnails really made, not subItemsCount, so left-out ones leave no
  // empty stretch.
  resizeGrid(grid, static_cast<int>(thumbnails.size()));
}

bool DecorationItem::makeThumbnail(eng::Transform& grid, int num) {
  eng::GameObject* element = gridElement.get();
  if (!element) {
    eng::Log::error("DecorationItem " + itemName + " has no gridElement to make its thumbnails from");
    return false;
  }
  // Asking for a missing picture logs its one line; the thumbnail is left out rather than shown
  // blank, and so is one whose piece would have no picture (an undo thumbnail places none).
  eng::SpritePtr thumb = resources().sprite(thumbPath(num));
  // This is the same condition that leads ApplyItem to undoNewest; the two must change together,
  // or an undo thumbnail would be dropped for lacking a picture it does not use.
  const bool placesPicture = !(num == 1 && canUndo && !isReplaceable);
  if (!thumb || (placesPicture && !resources().sprite(imagePath(num)))) return true;
  eng::GameObject* copy = scenes().Instantiate(*element, &grid, false);
  if (!copy) return false;
  copy->SetActive(true);
  // showsOwnBar compares this name with itemCode, so it must stay the bare number.
  copy->setName(std::to_string(num));
  if (eng::Image* image = copy->GetComponent<eng::Image>()) {
    image->setSprite(thumb);
    image->SetNativeSize();
  }
  if (eng::Button* button = copy->GetComponent<eng::Button>()) {
    eng::Ref<DecorationItem> self = this;
    // The number is captured by value, so each button keeps its own after the loop has moved on.
    button->onClick->AddListener([self, num] {
      if (DecorationItem* item = self.get()) item->ApplyItem(num);
    });
  }
  thumbnails.emplace_back(copy);
  return true;
}

void DecorationItem::resizeGrid(eng::Transform& grid, int count) {
  const std::vector<eng::Transform*> shown = LiveChildren(grid);
  if (shown.empty()) return;
  // All thumbnails share one size; the second is the one measured when there is one.
  const eng::Vec2 cell = shown[std::min<size_t>(1, shown.size() - 1)]->rectSize();
  auto* layout = grid.gameObject().GetComponent<eng::LayoutGroup>();
  if (!layout) return;
  layout->spacing = thumbnailsSpace;
  // Four thumbnails of 100 with a spacing of 9 make a horizontal bar 100 * 4 + (9 + 5) * 4 = 456
  // wide, and a vertical one 100 * 5 + 14 * 4 = 556 high.
  const float n = static_cast<float>(count);
  const eng::Vec2 size = grid.rectSize();
  // A vertical bar counts one row more than it holds.
  const eng::Vec2 wanted = layout->vertical()
                               ? eng::Vec2{size.x, cell.y * (n + 1) + (thumbnailsSpace + kCellMargin) * n}
                               : eng::Vec2{cell.x * n + (thumbnailsSpace + kCellMargin) * n, size.y};
  // Only the difference is added, because sizeDelta equals the rectangle's size only when the
  // anchors coincide. The axis across the bar has a difference of 0 and keeps its size.
  grid.setSizeDelta(grid.sizeDelta() + (wanted - size));
}

void DecorationItem::ApplyItem(int num) {
  // Stored first, so that listeners of additionalEvent already read the new number.
  selectedSubItemNum = num;
  // This chooses the sound only. An optional category without canUndo sounds like an undo for
  // sub-item 1 and still swaps or places a piece below.
  const bool undoes = num == 1 && (isOptional || canUndo);
  if (sfx) sfx->PlaySoundEffect(undoes ? undoSound : itemSound);
  // Tested before canUndo, so a replaceable category swaps its picture for sub-item 1 too and
  // takes nothing off.
  if (isReplaceable) {
    if (eng::GameObject* piece = respectiveItem.get()) {
      eng::Image* image = piece->GetComponent<eng::Image>();
      // A missing picture keeps the one shown: its thumbnail is never offered.
      if (eng::SpritePtr sprite = resources().sprite(imagePath(num)); image && sprite) image->setSprite(sprite);
      piece->SetActive(true);
    }
  } else if (num == 1 && canUndo) {
    undoNewest();
  } else {
    placePiece(num);
  }
  // Raised on every path, also when there was nothing to undo or no piece could be placed.
  additionalEvent->Invoke();
}

void DecorationItem::undoNewest() {
  if (subItemsList.empty()) return;
  // A piece already deleted with the tools or replaced is simply dropped from the list.
  if (eng::GameObject* piece = subItemsList.back().get()) world().Destroy(piece);
  subItemsList.pop_back();
}

void DecorationItem::placePiece(int num) {
  eng::GameObject* templ = respectiveItem.get();
  eng::Transform* parent = templ ? templ->transform().parent() : nullptr;
  if (!parent) {
    eng::Log::error("DecorationItem " + itemName + " has no respectiveItem under a parent to place pieces in");
    return;
  }
  const std::string pieceName = std::to_string(num) + "-" + itemName;
  // Only a piece of the same number gives way: a new "3-Olive" replaces the old one and leaves
  // "2-Olive" alone. It has to happen before the copy is made, as the copy gets the same name.
  if (!allowMultiple)
    for (eng::Transform* child : LiveChildren(*parent))
      if (child->gameObject().name() == pieceName) world().Destroy(&child->gameObject());
  eng::GameObject* piece = scenes().Instantiate(*templ, parent, false);
  if (!piece) return;
  piece->setName(pieceName);
  piece->transform().setPosition(templ->transform().position());
  piece->SetActive(true);
  if (eng::Image* image = piece->GetComponent<eng::Image>()) {
    image->setSprite(resources().sprite(imagePath(num)));
    image->SetNativeSize();
  }
  // undoNewest takes from the back, so appending here is what makes the latest piece the first to
  // go.
  subItemsList.emplace_back(piece);
  // The tools act on the newest piece without the child having to tap it first.
  if (PanningTools* tools = panningTools.get()) tools->selectedItem = piece;
}

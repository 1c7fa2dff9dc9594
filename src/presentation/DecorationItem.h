#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/object/EventList.h"
#include "platform/object/Value.h"

namespace eng {
class Transform;
}
class PanningTools;
class Sfx;

// One topping category of the palette, on its button. Pressing the button fills the thumbnail bar
// (`subItemsGrid`, which categories may share) with thumbnails "1".."subItemsCount"; pressing
// thumbnail n applies sub-item n: a replaceable category swaps the picture of `respectiveItem`,
// any other places a copy of the template `respectiveItem` beside it, named n + "-" + itemName
// (sub-item 1 of a `canUndo` category takes the newest piece off instead). `additionalEvent` is
// raised after every application. Pictures are the resources resourcesPath + folderName +
// "/Thumbs/" + n and "/Images/" + n. Sizes and positions are canvas units.
class DecorationItem : public eng::Behaviour {
  ENG_COMPONENT(DecorationItem)
 public:
  std::string itemName;
  int itemCode = 0;  // a bar whose first thumbnail is named so, and is this category's, stays as it is
  int subItemsCount = 0;
  bool isReplaceable = false;
  bool isOptional = false;  // sub-item 1 sounds like an undo
  bool canUndo = false;     // sub-item 1 takes this category's newest piece off
  bool allowMultiple = false;
  std::string folderName;
  std::string resourcesPath;
  eng::Ref<eng::GameObject> subItemsGrid;  // with a horizontal or vertical layout group
  float thumbnailsSpace = 9;
  eng::Ref<eng::GameObject> gridElement;     // template of a thumbnail: an image with a button
  eng::Ref<eng::GameObject> respectiveItem;  // the piece swapped, or the template whose parent takes the pieces
  bool showOnStart = false;
  eng::ClipPtr itemSound;
  eng::Ref<PanningTools> panningTools;
  std::shared_ptr<eng::EventList> additionalEvent = std::make_shared<eng::EventList>();
  int selectedSubItemNum = 0;  // the sub-item applied last

  // Binds the category's own button to ShowSubItems, remembers where the bar stands, fills it when
  // showOnStart and loads "Sounds/undo".
  void Start() override;

  // Rebuilds the bar with this category's thumbnails; a thumbnail whose picture (or whose piece's
  // picture) is missing is left out, the missing resource named once in the log.
  void ShowSubItems();
  void ApplyItem(int num);
  // Whether the bar holds this category's own thumbnails now.
  bool ShowsItsThumbnails() const;

  // The children that stay: a destroy takes effect at the end of the frame.
  static std::vector<eng::Transform*> LiveChildren(const eng::Transform& parent);

 private:
  std::string thumbPath(int num) const;
  std::string imagePath(int num) const;
  bool showsOwnBar(const eng::Transform& grid) const;
  bool ownsThumbnail(const eng::GameObject& thumb) const;
  // Adds thumbnail num to the bar unless a picture of it is missing; false when none can be made.
  bool makeThumbnail(eng::Transform& grid, int num);
  void resizeGrid(eng::Transform& grid, int count);
  void undoNewest();
  void placePiece(int num);

  Sfx* sfx = nullptr;
  eng::ClipPtr undoSound;
  eng::Vec2 subItemsGridPos;
  std::vector<eng::Ref<eng::GameObject>> subItemsList;  // pieces this category placed, oldest first
  std::vector<eng::Ref<eng::GameObject>> thumbnails;    // the ones this category put in the bar
};

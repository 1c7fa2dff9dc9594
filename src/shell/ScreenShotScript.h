#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/EventList.h"
#include "platform/object/Value.h"
#include "platform/render/Texture.h"

namespace eng {
class Image;
}
class Sfx;

// The snapshot: on a press it reads the game's frame (the screen without the bars beside it) at the
// end of that frame, shows the picture in the snapshot panel (`stuff`) and saves it as a JPEG file
// named "BBQ" + "MMddyyyyHHmmss" + ".png" in the snapshot folder (see eng::SnapshotFolder); a name
// already taken gets "-2", "-3" and so on before ".png". Encoding and writing run off the main
// thread; once the file is written, back on the main thread, the toast "Snapshot saved to gallery!"
// shows. Nothing opens by itself: the panel's gallery button opens the folder behind the parental
// gate. One second of game time after the press the time scale goes to 0; the cross sets it back
// to 1, withdraws a pause still pending, and raises `OnCrossClicked`.
class ScreenShotScript : public eng::Behaviour {
  ENG_COMPONENT(ScreenShotScript)
 public:
  eng::Ref<eng::Image> snapShot;    // shows the capture inside the panel
  eng::Ref<eng::GameObject> stuff;  // the snapshot panel; inactive in the layout
  // The board under the picture, made wider or narrower (its margin kept) so that the picture
  // shows the whole capture at its own shape; none leaves the layout as it is.
  eng::Ref<eng::GameObject> board;
  eng::ClipPtr cameraSound;  // the shutter
  // Raised when the panel closes: scene bindings, then listeners in the order they were added.
  std::shared_ptr<eng::EventList> OnCrossClicked = std::make_shared<eng::EventList>();
  // The local date and time of a save. Replaceable (tests); the default reads the system clock.
  std::function<std::tm()> clock = &ScreenShotScript::localNow;

  void OnEnable() override;

  void ScreenshotButtonClicked();
  void CrossClicked();
  // The panel's gallery button: the snapshot folder, opened behind the parental gate.
  void GalleryClicked();
  // Sets the time scale to 0 (the delayed call one second after a press).
  void Pause();

  // The routines a press starts, in this order: capture into the texture and show the panel;
  // then hand the captured pixels to the background writer. Sizes are pixels of the game's frame.
  eng::Routine TakeScreenshot(int width, int height);
  eng::Routine SaveToGallery();

  // "BBQ" + MMddyyyyHHmmss of `when`, and that + ".png" (the name of the first save in a second).
  static std::string FileStem(const std::tm& when);
  static std::string FileName(const std::tm& when);
  static std::tm localNow();

  // The capture shown now; null before the first capture and after the cross.
  const eng::TexturePtr& screenShot() const { return _screenShot; }

 private:
  void fitBoard(float aspect);

  eng::TexturePtr _screenShot;
  std::vector<std::uint8_t> captured_;  // the capture's pixels, until the save routine takes them
  Sfx* sfx = nullptr;
};

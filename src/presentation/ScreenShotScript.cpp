/*
 * Captures the screen without its panel, shows the picture in `snapShot`, writes it to the
 * snapshot folder and holds the game still until the cross is pressed. A press starts two
 * coroutines that both wait for the end of the frame and meet only in `_screenShot`: the first
 * fills it, the second encodes it. CrossClicked undoes the press by restarting time, hiding the
 * panel and dropping the capture.
 */
#include "presentation/ScreenShotScript.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/files/SnapshotFolder.h"
#include "platform/image/JpegEncoder.h"
#include "platform/image/PixelSprite.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/services/App.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "shell/Sfx.h"
#include "shell/ShowToast.h"

ENG_TYPE(ScreenShotScript, eng::Behaviour) {
  b.field("snapShot", &ScreenShotScript::snapShot);
  b.field("stuff", &ScreenShotScript::stuff);
  b.field("cameraSound", &ScreenShotScript::cameraSound);
  b.field("OnCrossClicked", &ScreenShotScript::OnCrossClicked);
  b.op("ScreenshotButtonClicked", &ScreenShotScript::ScreenshotButtonClicked);
  b.op("CrossClicked", &ScreenShotScript::CrossClicked);
  b.op("Pause", &ScreenShotScript::Pause);
}

namespace {
constexpr float kPauseAfter = 1.f;
constexpr int kJpegQuality = 100;
}  // namespace

void ScreenShotScript::OnEnable() { sfx = Sfx::FindInScene(*this); }

void ScreenShotScript::ScreenshotButtonClicked() {
  if (sfx) sfx->PlaySoundEffect(cameraSound);
  gameObject().SetActive(true);
  // Has to start before the save: both resume at a frame's end, and a save that ran first would
  // find no capture or an older one.
  StartCoroutine(TakeScreenshot(app().screenWidth(), app().screenHeight()));
  StartCoroutine(SaveToGallery());
  Invoke("Pause", kPauseAfter);
}

void ScreenShotScript::Pause() { time().setTimeScale(0); }

eng::Routine ScreenShotScript::TakeScreenshot(int width, int height) {
  // Hidden before the wait, so that the frame read back is drawn without the panel.
  if (eng::GameObject* panel = stuff.get()) panel->SetActive(false);
  co_await eng::WaitForEndOfFrame{};
  std::vector<std::uint8_t> screen;
  int screenWidth = 0, screenHeight = 0;
  if (!renderer().readPixels(screen, screenWidth, screenHeight)) {
    eng::Log::error("ScreenShotScript: the screen could not be read");
    // An empty buffer skips the copy loop below, yet the routine runs on, so a failed read still
    // brings the panel back.
    screen.clear();
  }
  // The rectangle (0, 0, width, height) of the screen; what lies outside the screen stays black.
  const int w = std::max(width, 0), h = std::max(height, 0);
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
  // Source and target rows can differ in length, so only the shared part is copied while each side
  // advances by its own width: 1000 pixels wanted from an 800 wide screen copy 3200 bytes into
  // each 4000 byte row.
  const size_t rowBytes = static_cast<size_t>(std::min(w, screenWidth)) * 4;
  for (int y = 0; y < std::min(h, screenHeight) && !screen.empty(); ++y)
    std::memcpy(rgba.data() + static_cast<size_t>(y) * w * 4, screen.data() + static_cast<size_t>(y) * screenWidth * 4,
                rowBytes);
  // The image lets go of the old sprite first, so the texture it replaces is freed here.
  if (eng::Image* image = snapShot.get()) image->setSprite(nullptr);
  _screenShot = eng::PixelSprite::texture(rgba, width, height);
  if (eng::GameObject* panel = stuff.get()) panel->SetActive(true);
  if (eng::Image* image = snapShot.get()) image->setSprite(eng::PixelSprite::whole(_screenShot));
}

eng::Routine ScreenShotScript::SaveToGallery() {
  co_await eng::WaitForEndOfFrame{};
  const std::string folder = eng::SnapshotFolder::current(world().engine());
  if (!eng::FileSystem::createDirectories(folder)) co_return;
  // The name is appended as it is, so `folder` has to end with its separator.
  const std::string path = folder + FileName(clock());
  if (!_screenShot) {
    eng::Log::error("ScreenShotScript: no capture to save to " + path);
    co_return;
  }
  const std::vector<std::uint8_t> jpeg = eng::JpegEncoder::encode(
      eng::PixelSprite::pixels(*_screenShot), _screenShot->width(), _screenShot->height(), kJpegQuality);
  if (jpeg.empty() || !eng::FileSystem::writeFile(path, jpeg, world().engine().trace())) co_return;
  app().OpenURL("file://" + path);
  if (auto* toast = world().FindObjectOfType<ShowToast>()) toast->showToastOnUiThread("Snapshot saved to gallery!");
}

void ScreenShotScript::CrossClicked() {
  time().setTimeScale(1);
  // A pause still pending would otherwise freeze the game a moment after the panel has gone.
  CancelInvoke("Pause");
  if (sfx) sfx->PlayButtonSound();
  if (eng::GameObject* panel = stuff.get()) panel->SetActive(false);
  if (eng::Image* image = snapShot.get()) image->setSprite(nullptr);
  // Dropped after the image has let go of its sprite; a save still waiting then finds no capture
  // and ends with a logged error.
  _screenShot.reset();
  OnCrossClicked->Invoke();
}

std::string ScreenShotScript::FileName(const std::tm& when) {
  char stamp[32];
  // tm_mon counts from 0 and tm_year from 1900, hence the two additions: a tm_mon of 0 prints as
  // 01.
  std::snprintf(stamp, sizeof stamp, "%02d%02d%04d%02d%02d%02d", when.tm_mon + 1, when.tm_mday, when.tm_year + 1900,
                when.tm_hour, when.tm_min, when.tm_sec);
  return std::string("BBQ") + stamp + ".png";
}

std::tm ScreenShotScript::localNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // Fills the caller's own struct, where plain localtime would hand out a shared static one.
  localtime_r(&now, &local);
  return local;
}

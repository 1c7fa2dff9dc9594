#include "shell/ScreenShotScript.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"
#include "platform/files/FileSystem.h"
#include "platform/files/SnapshotFolder.h"
#include "platform/image/JpegEncoder.h"
#include "platform/image/PixelSprite.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameReadback.h"
#include "platform/render/Renderer.h"
#include "platform/scene/HiddenSprites.h"
#include "platform/services/App.h"
#include "platform/services/BackgroundJobs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "services/ParentalGate.h"
#include "services/Sfx.h"
#include "services/ShowToast.h"

ENG_TYPE(ScreenShotScript, eng::Behaviour) {
  b.field("snapShot", &ScreenShotScript::snapShot);
  b.field("stuff", &ScreenShotScript::stuff);
  b.field("board", &ScreenShotScript::board);
  b.field("cameraSound", &ScreenShotScript::cameraSound);
  b.field("OnCrossClicked", &ScreenShotScript::OnCrossClicked);
  b.op("ScreenshotButtonClicked", &ScreenShotScript::ScreenshotButtonClicked);
  b.op("CrossClicked", &ScreenShotScript::CrossClicked);
  b.op("Pause", &ScreenShotScript::Pause);
  b.op("GalleryClicked", &ScreenShotScript::GalleryClicked);
}

namespace {
constexpr float kPauseAfter = 1.f;
constexpr int kJpegQuality = 100;
constexpr char kExtension[] = ".png";  // JPEG bytes under the name the gallery has always had
}  // namespace

void ScreenShotScript::OnEnable() { sfx = Sfx::FindInScene(*this); }

void ScreenShotScript::ScreenshotButtonClicked() {
  if (sfx) sfx->PlaySoundEffect(cameraSound);
  // The panel opens once the capture is read back: its pictures decode meanwhile, off this thread.
  if (eng::GameObject* panel = stuff.get()) eng::readSpritesAhead(*panel);
  gameObject().SetActive(true);
  const eng::Rect frame = eng::View::current(world()).frame;
  StartCoroutine(TakeScreenshot(static_cast<int>(frame.w), static_cast<int>(frame.h)));
  Invoke("Pause", kPauseAfter);
}

void ScreenShotScript::Pause() { time().setTimeScale(0); }

eng::Routine ScreenShotScript::TakeScreenshot(int width, int height) {
  if (eng::GameObject* panel = stuff.get()) panel->SetActive(false);
  co_await eng::WaitForEndOfFrame{};
  // The game's frame only: the bars beside it are no part of the picture.
  const eng::Rect frame = eng::View::current(world()).frame;
  const int left = static_cast<int>(frame.x), top = static_cast<int>(frame.y);
  const int w = std::max(width, 0), h = std::max(height, 0);
  // The capture's one copy: the panel shows it and the worker saves it. What lies outside the
  // screen stays black.
  auto pixels = std::make_shared<std::vector<std::uint8_t>>(static_cast<size_t>(w) * h * 4, 0);
  std::function<bool()> draw;  // headless, the worker draws the frame into the pixels first
  if (!renderer().hasWindow()) {
    draw = [list = renderer().lastFrame(), left, top, w, h, pixels] {
      return eng::Renderer::drawOffscreen(list, left, top, w, h, pixels->data());
    };
  } else if (auto readback = renderer().startReadback(left, top, w, h)) {
    // The copy runs on the GPU's time: the frames meanwhile draw on without waiting for it (a frame's
    // end comes whatever the time scale).
    do co_await eng::WaitForEndOfFrame{};
    while (!readback->take(pixels->data()));
  } else if (!renderer().readPixels(left, top, w, h, pixels->data())) {
    eng::Log::error("ScreenShotScript: the screen could not be read");
  }
  // The image lets go of the old sprite first, so the texture it replaces is freed here.
  if (eng::Image* image = snapShot.get()) image->setSprite(nullptr);
  _screenShot = w > 0 && h > 0 ? eng::Texture::sharing(w, h, pixels) : nullptr;
  if (eng::GameObject* panel = stuff.get()) panel->SetActive(true);
  if (eng::Image* image = snapShot.get()) image->setSprite(eng::PixelSprite::whole(_screenShot));
  if (w > 0 && h > 0) fitBoard(static_cast<float>(w) / static_cast<float>(h));
  SaveToGallery(std::move(pixels), std::move(draw));
}

void ScreenShotScript::fitBoard(float aspect) {
  eng::GameObject* b = board.get();
  eng::Image* image = snapShot.get();
  if (!b || !image) return;
  eng::Transform& t = b->transform();
  const eng::Rect picture = image->transform().localRect();
  const float margin = t.sizeDelta().x - picture.w;
  t.setSizeDelta({picture.h * aspect + margin, t.sizeDelta().y});
}

namespace {
// Back on the main thread once the worker is done with the file.
void announceSaved(eng::Engine& engine, const std::string& path, size_t bytes, const std::string& error) {
  if (!error.empty()) {
    eng::Log::error(error);
    return;
  }
  eng::traceFile(engine.trace(), path, bytes);
  if (auto* toast = engine.world().FindObjectOfType<ShowToast>())
    toast->showToastOnUiThread("Snapshot saved to gallery!");
}
}  // namespace

void ScreenShotScript::SaveToGallery(std::shared_ptr<std::vector<std::uint8_t>> pixels, std::function<bool()> draw) {
  const std::string folder = eng::SnapshotFolder::current(world().engine());
  if (!eng::FileSystem::createDirectories(folder)) return;
  const std::string stem = FileStem(clock());
  if (!_screenShot) {
    eng::Log::error("ScreenShotScript: no capture to save to " + folder + stem + kExtension);
    return;
  }
  eng::Engine& engine = world().engine();
  engine.jobs().Run([&engine, folder, stem, pixels = std::move(pixels), draw = std::move(draw),
                     width = _screenShot->width(), height = _screenShot->height()]() mutable -> std::function<void()> {
    std::string error, path;
    if (draw && !draw()) error = "ScreenShotScript: the screen could not be drawn";
    std::vector<std::uint8_t> jpeg;
    if (error.empty()) jpeg = eng::JpegEncoder::encode(*pixels, width, height, kJpegQuality, error);
    // A name already taken (two saves in one second) gets a suffix instead of losing a picture.
    if (error.empty()) error = eng::FileSystem::writeNew(folder, stem, kExtension, jpeg, path);
    // The drawn frame's pictures go back to be let go on the main thread, where they were made.
    return [&engine, path, bytes = jpeg.size(), error, drawn = std::move(draw)] {
      announceSaved(engine, path, bytes, error);
    };
  });
}

void ScreenShotScript::CrossClicked() {
  time().setTimeScale(1);
  // A pause still pending would otherwise freeze the game a moment after the panel has gone.
  CancelInvoke("Pause");
  if (sfx) sfx->PlayButtonSound();
  if (eng::GameObject* panel = stuff.get()) panel->SetActive(false);
  if (eng::Image* image = snapShot.get()) image->setSprite(nullptr);
  _screenShot.reset();
  OnCrossClicked->Invoke();
}

std::string ScreenShotScript::FileStem(const std::tm& when) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d%02d%04d%02d%02d%02d", when.tm_mon + 1, when.tm_mday, when.tm_year + 1900,
                when.tm_hour, when.tm_min, when.tm_sec);
  return std::string("BBQ") + stamp;
}

std::string ScreenShotScript::FileName(const std::tm& when) { return FileStem(when) + kExtension; }

void ScreenShotScript::GalleryClicked() {
  if (sfx) sfx->PlayButtonSound();
  ParentalGate::OpenLink(*this, "file://" + eng::SnapshotFolder::current(world().engine()));
}

std::tm ScreenShotScript::localNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

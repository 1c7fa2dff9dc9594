#pragma once
#include <functional>
#include <string>

namespace eng {

class Trace;

// Application services: quit, links, the platform's name, frame pacing, screen facts.
class App {
 public:
  App(Trace& trace, std::string platformName, bool headless, int width, int height, float dpi);

  void Quit();
  bool quitRequested() const { return quit_; }
  // Opens a link with the system's handler (never in headless runs); the trace records it.
  void OpenURL(const std::string& url);
  const std::string& platform() const { return platform_; }
  bool isAndroid() const { return platform_ == "Android"; }

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int vSyncCount() const { return vSync_; }
  void setVSyncCount(int n) { vSync_ = n; }

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  float dpi() const { return dpi_; }
  void setScreen(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // A strip across the top of the game kept for a banner ad while one shows, in canvas units
  // (0: none): the game's frame sits below it, so nothing of the game is under the ad.
  float topStrip() const { return topStrip_; }
  void setTopStrip(float canvasUnits) { topStrip_ = canvasUnits > 0 ? canvasUnits : 0; }

  // Replaces the system link handler (tests, the runner).
  std::function<void(const std::string&)> linkOpener;

 private:
  Trace& trace_;
  std::string platform_;
  bool headless_;
  bool quit_ = false;
  int targetFrameRate_ = 60, vSync_ = 1;
  int width_, height_;
  float dpi_;
  float topStrip_ = 0;
};

}  // namespace eng

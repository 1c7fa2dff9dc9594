#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class World;
struct View;
class Texture;
class FrameReadback;

// Draws the world's graphics each frame: into a window, or, headless, only into a draw list that
// an off-screen software renderer turns into pixels when someone asks for them (screenshots,
// snapshots). That renderer lives for one ask, so its copies of the pictures are not kept.
// Rectangles of the screen are in pixels, top-left origin.
class Renderer {
 public:
  // A resizable window of width x height, or filling the screen; none when headless.
  Renderer(bool headless, int width, int height, const std::string& title, bool fullscreen = false);
  ~Renderer();

  bool hasWindow() const { return window_ != nullptr; }
  // The window's own icon from a PNG file, for window managers that read no desktop entry; a
  // missing file leaves the system's.
  void setIcon(const std::string& pngPath);
  SDL_Window* window() const { return window_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void resize(int width, int height);
  // Fills the screen (the desktop's own mode, so nothing switches resolution) or goes back to a
  // window; false without a window or when the system refuses.
  bool setFullscreen(bool on);
  bool fullscreen() const;

  // Builds this frame's draw list and draws it into the window's back buffer, if there is a window.
  void render(World& world);
  // Shows what render() drew.
  void present();
  // Hands a picture to the window ahead of its first draw (none headless), so a panel that opens
  // later finds it there rather than uploading it in its first frame.
  void upload(Texture& texture);
  // Makes the window's driver let go of the pictures freed since the last frame, which a driver may
  // hold until its next draw: an empty, transparent triangle of a texture of its own, sent at once.
  // It leaves the back buffer as it was.
  void releaseFreedTextures();
  const DrawList& lastFrame() const { return list_; }
  // Drawn over everything each frame (the keyboard's highlight); none by default.
  std::function<void(DrawList&, const View&)> overlay;
  // Pixels of the last drawn frame, RGBA, top row first. Between render() and present() the
  // window's back buffer is read as it stands; after present() the list is drawn again first.
  bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  // The same for the part x, y, width x height of the screen, into `rgba` (width x height x 4);
  // what lies outside the screen stays as it was.
  bool readPixels(int x, int y, int width, int height, std::uint8_t* rgba);
  // Between render() and present() in a window: starts a read-back of that part of the frame that
  // is taken a frame or more later; none headless or where the window's GL cannot (read at once).
  std::unique_ptr<FrameReadback> startReadback(int x, int y, int width, int height);
  // A read-back started since this frame's render: that frame has paid for its copy already.
  bool readingBackThisFrame() const { return readbackStarted_; }
  // Draws `list` (a copy of lastFrame()) into the part x, y, width x height of a screen, in `rgba`
  // (width x height x 4), on a software renderer of its own. It reads the pictures and changes
  // nothing they hold, so it may run on any thread while their owners leave them alone.
  static bool drawOffscreen(const DrawList& list, int x, int y, int width, int height, std::uint8_t* rgba);

 private:
  using Upload = std::function<SDL_Texture*(Texture&)>;
  // The list shifted by (-x, -y), each texture through `upload`; `drawn`, when given, hears of each
  // texture once the list uses it no more, and `direct` may draw a quad itself (true when it did).
  static void drawList(SDL_Renderer* r, const DrawList& list, float x, float y, const Upload& upload,
                       const std::function<void(Texture&)>& drawn = {},
                       const std::function<bool(const Quad&)>& direct = {});
  void drawAgain();

  int width_, height_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* blank_ = nullptr;  // 1 x 1, for releaseFreedTextures()
  bool drawnUnshown_ = false;     // the back buffer holds list_
  bool readbackStarted_ = false;  // since this frame's render
  DrawList list_;
};

}  // namespace eng

#pragma once
#include <cstdint>
#include <memory>

struct SDL_Renderer;

namespace eng {

// A read-back of part of the window's frame through a pixel-buffer object: started right after the
// frame is drawn, it copies on the GPU's time and is taken a frame or more later, so the main
// thread never waits for the pixels. Only for a renderer drawing with desktop GL that has
// pixel-buffer objects and fences; elsewhere start() gives none and the caller reads at once.
class FrameReadback {
 public:
  // Starts reading the rectangle (pixels, top-left origin, inside the window's output) of what the
  // renderer has drawn and not yet shown; none when its GL cannot.
  static std::unique_ptr<FrameReadback> start(SDL_Renderer* renderer, int x, int y, int width, int height);
  ~FrameReadback();
  FrameReadback(const FrameReadback&) = delete;
  FrameReadback& operator=(const FrameReadback&) = delete;

  // False while the GPU is still copying. Once it is done, writes the pixels into `rgba` (width x
  // height x 4, RGBA, top row first) and gives true; call on the thread that drew, renderer alive.
  bool take(std::uint8_t* rgba);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Gl;
  FrameReadback(const Gl& gl, int width, int height) : gl_(gl), width_(width), height_(height) {}
  const Gl& gl_;
  unsigned buffer_ = 0;
  void* fence_ = nullptr;
  int width_, height_;
};

}  // namespace eng

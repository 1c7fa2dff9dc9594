/*
 * Copies a rectangle of the drawn frame into memory without making the caller wait for the GPU.
 * start queues the read into a pixel buffer with a fence behind it; take polls that fence and,
 * once it has passed, copies the rows out. A false from take means ask again later, and a null
 * from start means the caller needs another way to read. Both take and the destructor issue GL
 * calls, so the renderer's context must be current for them.
 */
#include "platform/render/FrameReadback.h"

#include <SDL.h>

#include <cstring>
#include <string>

#ifndef __EMSCRIPTEN__
#include <SDL_opengl.h>
#endif

namespace eng {

#ifdef __EMSCRIPTEN__
// WebGL 1 has no pixel-buffer objects: the page reads its frame at once.
struct FrameReadback::Gl {};
std::unique_ptr<FrameReadback> FrameReadback::start(SDL_Renderer*, int, int, int, int) { return nullptr; }
FrameReadback::~FrameReadback() = default;
bool FrameReadback::take(std::uint8_t*) { return false; }
#else

// The GL functions a read-back needs, looked up once from the renderer's context.
struct FrameReadback::Gl {
  bool ok = false;
  PFNGLGENBUFFERSPROC genBuffers = nullptr;
  PFNGLDELETEBUFFERSPROC deleteBuffers = nullptr;
  PFNGLBINDBUFFERPROC bindBuffer = nullptr;
  PFNGLBUFFERDATAPROC bufferData = nullptr;
  PFNGLMAPBUFFERPROC mapBuffer = nullptr;
  PFNGLUNMAPBUFFERPROC unmapBuffer = nullptr;
  PFNGLFENCESYNCPROC fenceSync = nullptr;
  PFNGLCLIENTWAITSYNCPROC clientWaitSync = nullptr;
  PFNGLDELETESYNCPROC deleteSync = nullptr;
  decltype(&glReadPixels) readPixels = nullptr;
  decltype(&glPixelStorei) pixelStorei = nullptr;
  decltype(&glFlush) flush = nullptr;

  // The table is filled on the first call and kept for the process, a failed lookup included:
  // after one, every later start returns null.
  static const Gl& get() {
    static const Gl gl = [] {
      Gl g;
      if (!SDL_GL_ExtensionSupported("GL_ARB_pixel_buffer_object") || !SDL_GL_ExtensionSupported("GL_ARB_sync"))
        return g;
      const auto find = [](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)> >(SDL_GL_GetProcAddress(name));
        return fn != nullptr;
      };
      // The chain stops at the first function not found, leaving ok false, so a partly filled
      // table is never used.
      g.ok = find(g.genBuffers, "glGenBuffers") && find(g.deleteBuffers, "glDeleteBuffers") &&
             find(g.bindBuffer, "glBindBuffer") && find(g.bufferData, "glBufferData") &&
             find(g.mapBuffer, "glMapBuffer") && find(g.unmapBuffer, "glUnmapBuffer") &&
             find(g.fenceSync, "glFenceSync") && find(g.clientWaitSync, "glClientWaitSync") &&
             find(g.deleteSync, "glDeleteSync") && find(g.readPixels, "glReadPixels") &&
             find(g.pixelStorei, "glPixelStorei") && find(g.flush, "glFlush");
      return g;
    }();
    return gl;
  }
};

std::unique_ptr<FrameReadback> FrameReadback::start(SDL_Renderer* renderer, int x, int y, int width, int height) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengl") return nullptr;
  // The bounds below are those of the renderer's output, so a read while a render target is set is
  // refused.
  if (width <= 0 || height <= 0 || SDL_GetRenderTarget(renderer)) return nullptr;
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0 || x < 0 || y < 0 || x + width > outW || y + height > outH)
    return nullptr;
  // The renderer's queued drawing goes out first; its context is then the current one.
  SDL_RenderFlush(renderer);
  if (!SDL_GL_GetCurrentContext()) return nullptr;
  const Gl& gl = Gl::get();
  if (!gl.ok) return nullptr;
  std::unique_ptr<FrameReadback> r(new FrameReadback(gl, width, height));
  gl.genBuffers(1, &r->buffer_);
  gl.bindBuffer(GL_PIXEL_PACK_BUFFER, r->buffer_);
  // Null data only reserves the room, four bytes a pixel.
  gl.bufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(width) * height * 4, nullptr, GL_STREAM_READ);
  // The renderer leaves its own packing behind after a read of its own.
  gl.pixelStorei(GL_PACK_ALIGNMENT, 4);
  gl.pixelStorei(GL_PACK_ROW_LENGTH, 0);
  // With a pack buffer bound, the last argument is an offset into it, so null means its start. GL
  // counts y from the bottom: on a 720 high output, y 100 and height 200 become 420.
  gl.readPixels(x, outH - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  r->fence_ = gl.fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Left bound, the buffer would also catch the renderer's own later reads.
  gl.bindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  gl.flush();  // so the copy starts now rather than at the next frame's commands
  return r;
}

FrameReadback::~FrameReadback() {
  // The fence is still set here if take never got past it.
  if (fence_) gl_.deleteSync(static_cast<GLsync>(fence_));
  if (buffer_) gl_.deleteBuffers(1, &buffer_);
}

bool FrameReadback::take(std::uint8_t* rgba) {
  if (fence_) {
    // A zero timeout only asks for the state and returns at once.
    const GLenum state = gl_.clientWaitSync(static_cast<GLsync>(fence_), 0, 0);
    if (state == GL_TIMEOUT_EXPIRED) return false;
    gl_.deleteSync(static_cast<GLsync>(fence_));
    // Cleared so that neither another take nor the destructor uses the deleted fence.
    fence_ = nullptr;
  }
  gl_.bindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
  const auto* mapped = static_cast<const std::uint8_t*>(gl_.mapBuffer(GL_PIXEL_PACK_BUFFER, GL_READ_ONLY));
  const size_t row = static_cast<size_t>(width_) * 4;
  // The caller's rgba must hold width x height x 4 bytes. With three rows, row 0 is taken from
  // mapped row 2; if mapping fails, the picture is all zeros and take still returns true.
  if (mapped)  // GL's rows go bottom up
    for (int y = 0; y < height_; ++y) std::memcpy(rgba + y * row, mapped + (height_ - 1 - y) * row, row);
  else std::memset(rgba, 0, row * height_);
  gl_.unmapBuffer(GL_PIXEL_PACK_BUFFER);
  gl_.bindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  return true;
}

#endif

}  // namespace eng

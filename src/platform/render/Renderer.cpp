#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/core/Log.h"
#include "platform/image/ImageFile.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameReadback.h"
#include "platform/render/GraphicWalk.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace eng {

namespace {
SDL_Color toSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool sameClip(const Quad* batch, const Quad& q) {
  if (!batch || !q.clipped) return !batch && !q.clipped;
  const Rect &a = batch->clip, &b = q.clip;
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// SDL's software triangle filler overflows on a turned textured triangle whose texels times pixels
// a side pass about two million (a large turned picture at high density comes out scrambled, or
// reads outside memory): pieces of at most this many texels and pixels a side stay far below that.
// Upright quads take SDL's scaled blit instead, which has no such limit and would show seams
// between pieces.
constexpr float kSoftwarePiece = 512;

bool isSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool upright(const Quad& q) {
  const Vec2* c = q.corners;
  return (c[0].y == c[1].y && c[0].x == c[3].x) || (c[0].x == c[1].x && c[0].y == c[3].y);
}

// Pieces a side the quad is cut into for a software renderer; 1 for any other.
int piecesASide(const Quad& q, bool software) {
  if (!software || !q.texture || upright(q)) return 1;
  float side = std::max(q.source.w, q.source.h);
  for (int i = 0; i < 4; ++i) {
    const Vec2 d = q.corners[(i + 1) % 4] - q.corners[i];
    side = std::max(side, std::hypot(d.x, d.y));
  }
  return std::max(1, static_cast<int>(std::ceil(side / kSoftwarePiece)));
}

// The quad as an n x n grid of quads, corners and texture coordinates spread evenly.
void pushQuad(std::vector<SDL_Vertex>& verts, std::vector<int>& idx, const Quad& q, SDL_Color c, SDL_FPoint uv0,
              SDL_FPoint uv1, int n) {
  const int base = static_cast<int>(verts.size());
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float a = static_cast<float>(i) / n, b = static_cast<float>(j) / n;
      const Vec2 top = q.corners[0] + (q.corners[1] - q.corners[0]) * a;
      const Vec2 bottom = q.corners[3] + (q.corners[2] - q.corners[3]) * a;
      const Vec2 p = top + (bottom - top) * b;
      verts.push_back({{p.x, p.y}, c, {uv0.x + (uv1.x - uv0.x) * a, uv0.y + (uv1.y - uv0.y) * b}});
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const int k = base + j * (n + 1) + i;
      for (int d : {0, 1, n + 2, 0, n + 2, n + 1}) idx.push_back(k + d);
    }
}

// The pixels whose centres fall inside the clip.
SDL_Rect pixelBox(Rect c) {
  const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
  const int x1 = static_cast<int>(std::lround(c.x + c.w)), y1 = static_cast<int>(std::lround(c.y + c.h));
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Renderer::Renderer(bool headless, int width, int height, const std::string& title, bool fullscreen)
    : width_(width), height_(height) {
  if (headless) return;
  window_ = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window_) {
    Log::error(std::string("could not open a window: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) Log::error(std::string("could not create a renderer: ") + SDL_GetError());
  int w = width, h = height;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
    width_ = w;
    height_ = h;
  }
}

Renderer::~Renderer() {
  Texture::forgetUploads();
  if (blank_) SDL_DestroyTexture(blank_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void Renderer::setIcon(const std::string& pngPath) {
  if (!window_) return;
  SDL_Surface* icon = ImageFile::decode(pngPath);
  if (!icon) {
    Log::debug("no window icon: " + pngPath + " cannot be decoded");
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Renderer::resize(int width, int height) {
  width_ = width;
  height_ = height;
}

bool Renderer::setFullscreen(bool on) {
  if (!window_) return false;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
  Log::warn(std::string("could not ") + (on ? "fill the screen: " : "leave the full screen: ") + SDL_GetError());
  return false;
}

bool Renderer::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Renderer::render(World& world) {
  readbackStarted_ = false;
  View view = View::current(world);
  list_.reset(view.background);
  bool barred = false;
  walkGraphics(world, view, &list_, [&](Graphic& g, DrawContext& ctx, const WalkState&) {
    if (g.coversWindow && !barred) {
      addFrameBars(list_, view, barColour(view.background));
      barred = true;
    }
    g.draw(ctx);
  });
  if (!barred) addFrameBars(list_, view, barColour(view.background));
  if (overlay) overlay(list_, view);
  if (!renderer_) return;
  drawAgain();
  drawnUnshown_ = true;
}

void Renderer::upload(Texture& texture) {
  if (renderer_) texture.uploaded(renderer_);
}

void Renderer::releaseFreedTextures() {
  if (!renderer_) return;
  if (!blank_) {
    blank_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (blank_) SDL_SetTextureBlendMode(blank_, SDL_BLENDMODE_BLEND);
  }
  if (!blank_) return;
  const SDL_Vertex nothing[3] = {};  // no area, no alpha
  SDL_RenderGeometry(renderer_, blank_, nothing, 3, nullptr, 0);
  SDL_RenderFlush(renderer_);
}

void Renderer::drawAgain() {
  drawList(renderer_, list_, 0, 0, [this](Texture& t) { return t.uploaded(renderer_); });
}

void Renderer::present() {
  if (!renderer_ || !drawnUnshown_) return;
  SDL_RenderPresent(renderer_);
  drawnUnshown_ = false;
}

void Renderer::drawList(SDL_Renderer* r, const DrawList& list, float x, float y, const Upload& upload,
                        const std::function<void(Texture&)>& drawn, const std::function<bool(const Quad&)>& direct) {
  std::map<const Texture*, size_t> lastUse;
  if (drawn)
    for (size_t i = 0; i < list.quads.size(); ++i) lastUse[list.quads[i].texture.get()] = i;
  const SDL_Color bg = toSdl(list.clear);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(r);
  const bool software = isSoftware(r);
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  Texture* batchTex = nullptr;
  const Quad* batchClip = nullptr;  // a quad whose clip the batch uses; none while unclipped
  size_t at = 0;                    // the quad after the batch
  auto flush = [&] {
    if (verts.empty()) return;
    SDL_Texture* t = batchTex ? upload(*batchTex) : nullptr;
    SDL_RenderGeometry(r, t, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
    verts.clear();
    idx.clear();
    if (drawn && batchTex && lastUse[batchTex] < at) drawn(*batchTex);
  };
  for (; at < list.quads.size(); ++at) {
    const Quad& q = list.quads[at];
    if (direct) {
      flush();
      batchTex = nullptr;
      SDL_RenderFlush(r);  // what came before lands first
      if (direct(q)) continue;
    }
    if (q.texture.get() != batchTex || !sameClip(batchClip, q)) {
      flush();
      batchTex = q.texture.get();
    }
    if (!sameClip(batchClip, q)) {
      batchClip = q.clipped ? &q : nullptr;
      const SDL_Rect box = pixelBox({q.clip.x - x, q.clip.y - y, q.clip.w, q.clip.h});
      SDL_RenderSetClipRect(r, q.clipped ? &box : nullptr);
    }
    const SDL_Color c = toSdl(q.color);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (q.texture && q.texture->width() > 0 && q.texture->height() > 0) {
      u0 = q.source.x / q.texture->width();
      v0 = q.source.y / q.texture->height();
      u1 = (q.source.x + q.source.w) / q.texture->width();
      v1 = (q.source.y + q.source.h) / q.texture->height();
    }
    Quad shifted = q;
    for (Vec2& corner : shifted.corners) corner = {corner.x - x, corner.y - y};
    pushQuad(verts, idx, shifted, c, {u0, v0}, {u1, v1}, piecesASide(q, software));
  }
  flush();
  SDL_RenderSetClipRect(r, nullptr);
}

bool Renderer::drawOffscreen(const DrawList& list, int x, int y, int width, int height, std::uint8_t* rgba) {
  if (width <= 0 || height <= 0) return false;
  // The software renderer draws straight into the caller's pixels; its copies of the pictures are
  // its own, made here and gone with it, so the pictures themselves are only read.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(rgba, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* offscreen = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (offscreen) {
    std::map<const Texture*, SDL_Texture*> uploads;
    // Each copy goes once the list is done with it, so a capture holds one picture's copy at a time.
    const auto drawn = [&](Texture& t) {
      if (auto it = uploads.find(&t); it != uploads.end() && it->second) {
        SDL_DestroyTexture(it->second);
        it->second = nullptr;
      }
    };
    // A picture drawn one texel a pixel, upright and untinted (the backgrounds) is copied straight
    // from its own pixels: no copy of it is made for the renderer.
    const auto blit = [&](const Quad& q) {
      SDL_Surface* pixels = q.texture ? q.texture->surface() : nullptr;
      const Vec2* c = q.corners;
      const auto whole = [](float v) { return std::abs(v - std::round(v)) < 0.01f; };
      const Rect& s = q.source;
      if (!pixels || q.color.r != 1 || q.color.g != 1 || q.color.b != 1 || q.color.a != 1 || c[0].y != c[1].y ||
          c[0].x != c[3].x || std::abs(c[1].x - c[0].x - s.w) > 0.01f || std::abs(c[3].y - c[0].y - s.h) > 0.01f ||
          !whole(c[0].x) || !whole(c[0].y) || !whole(s.x) || !whole(s.y) || !whole(s.w) || !whole(s.h))
        return false;
      SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch,
                                                             SDL_PIXELFORMAT_RGBA32);
      if (!view) return false;
      SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_BLEND);
      SDL_Rect from{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                    static_cast<int>(std::lround(s.w)), static_cast<int>(std::lround(s.h))};
      SDL_Rect to{static_cast<int>(std::lround(c[0].x)) - x, static_cast<int>(std::lround(c[0].y)) - y, from.w, from.h};
      const SDL_Rect box = pixelBox({q.clip.x - x, q.clip.y - y, q.clip.w, q.clip.h});
      SDL_SetClipRect(target, q.clipped ? &box : nullptr);
      SDL_BlitSurface(view, &from, target, &to);
      SDL_SetClipRect(target, nullptr);
      SDL_FreeSurface(view);
      return true;
    };
    drawList(
        offscreen, list, static_cast<float>(x), static_cast<float>(y),
        [&](Texture& t) -> SDL_Texture* {
          auto [it, fresh] = uploads.try_emplace(&t, nullptr);
          if (!fresh) return it->second;
          // A window's picture has let go of its pixels: they are read again from the file.
          SDL_Surface* decoded = t.surface() || t.file().empty() ? nullptr : ImageFile::decode(t.file());
          SDL_Surface* pixels = t.surface() ? t.surface() : decoded;
          if (pixels && (it->second = SDL_CreateTextureFromSurface(offscreen, pixels))) {
            SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(it->second, SDL_ScaleModeLinear);
          }
          SDL_FreeSurface(decoded);
          return it->second;
        },
        drawn, blit);
    SDL_RenderFlush(offscreen);
    SDL_DestroyRenderer(offscreen);  // and the copies with it
  }
  SDL_FreeSurface(target);
  return offscreen != nullptr;
}

bool Renderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  width = width_;
  height = height_;
  rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  return readPixels(0, 0, width_, height_, rgba.data());
}

bool Renderer::readPixels(int x, int y, int width, int height, std::uint8_t* rgba) {
  if (!renderer_) return drawOffscreen(list_, x, y, width, height, rgba);
  // After a present the back buffer's content is undefined, so the frame is drawn again.
  if (!drawnUnshown_) drawAgain();
  // Only the part inside the screen is read; the rest is left as the caller had it.
  const SDL_Rect inside{std::max(x, 0), std::max(y, 0), std::min(x + width, width_) - std::max(x, 0),
                        std::min(y + height, height_) - std::max(y, 0)};
  if (inside.w <= 0 || inside.h <= 0) return true;
  std::uint8_t* at = rgba + (static_cast<size_t>(inside.y - y) * width + (inside.x - x)) * 4;
  return SDL_RenderReadPixels(renderer_, &inside, SDL_PIXELFORMAT_RGBA32, at, width * 4) == 0;
}

std::unique_ptr<FrameReadback> Renderer::startReadback(int x, int y, int width, int height) {
  if (!renderer_ || !drawnUnshown_) return nullptr;
  std::unique_ptr<FrameReadback> started = FrameReadback::start(renderer_, x, y, width, height);
  readbackStarted_ = readbackStarted_ || started;
  return started;
}

}  // namespace eng

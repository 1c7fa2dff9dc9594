/*
 * Measures where things appear on screen: a part of a rectangle becomes an upright pixel box, a
 * sprite's visible part becomes fractions that can serve as that part, and two boxes give a
 * distance.
 */
#include "support/ScreenBox.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

using namespace eng;

Rect screenBox(const Transform& rect, Rect part) {
  const Rect r = rect.localRect();
  const Affine toPixels = View::current(rect.gameObject().world()).worldToPixels() * rect.localToWorld();
  // Starting inside out lets the first corner set both limits. All four corners are needed because
  // rotation can make any of them the outermost.
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const float u : {part.x, part.x + part.w})
    for (const float v : {part.y, part.y + part.h}) {
      const Vec2 p = toPixels.apply(Vec2{r.x + u * r.w, r.y + v * r.h});
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect paintedPart(const Sprite& sprite) {
  if (sprite.texture()) sprite.texture()->read();  // a hidden object's picture is read when it shows
  SDL_Surface* s = sprite.texture() ? sprite.texture()->surface() : nullptr;
  const Rect px = sprite.pixels();
  if (!s || px.w <= 0 || px.h <= 0) return {};
  // Texture pixels are RGBA bytes in memory, rows from the top.
  const auto alpha = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
  const int x0 = static_cast<int>(px.x), y0 = static_cast<int>(px.y);
  const int w = static_cast<int>(px.w), h = static_cast<int>(px.h);
  // These also start inside out, so right stays -1 when no pixel is opaque enough, and the result
  // is then empty.
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (alpha(x0 + x, y0 + y) > 127) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // Rows count from the top but fractions from the bottom. With h = 10, top = 2 and bottom = 7, y
  // is 0.2 and the height 0.6.
  return {left / fw, (h - 1 - bottom) / fh, (right + 1 - left) / fw, (bottom + 1 - top) / fh};
}

float gapBetween(Rect a, Rect b) {
  // On each axis at most one difference is positive; overlap gives 0. Gaps of 3 across and 4 down
  // give 5.
  const float dx = std::max({0.f, b.x - (a.x + a.w), a.x - (b.x + b.w)});
  const float dy = std::max({0.f, b.y - (a.y + a.h), a.y - (b.y + b.h)});
  return std::hypot(dx, dy);
}

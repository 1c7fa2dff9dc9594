#include "platform/render/Highlight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace eng {

namespace {
// The picture: a rounded square whose edge lies kInset pixels in from the picture's edge, the glow
// filling the room outside it. Pixel sizes of the picture.
constexpr int kSide = 160, kInset = 40, kHalf = kSide / 2;
constexpr float kRadius = 30, kRing = 22, kEdge = 3.5f, kGlowFall = 8;
constexpr float kCanvasPerPixel = 0.6f;  // canvas units a picture pixel covers: a ring of about 10
constexpr float kGap = 10;               // canvas units between the object's box and the ring

float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Distance from a rounded square's edge, negative inside.
float distance(float x, float y) {
  const float half = kHalf - kInset - kRadius;
  const float qx = std::abs(x - kHalf) - half, qy = std::abs(y - kHalf) - half;
  const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - kRadius;
}

std::shared_ptr<Texture> paintRing() {
  std::vector<std::uint8_t> rgba(kSide * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float d = distance(x + 0.5f, y + 0.5f);
      const float ad = std::abs(d);
      // A warm yellow ring with a lighter core, a dark brown line either side and an orange glow.
      const float ring = 1 - smooth(kRing / 2 - 0.75f, kRing / 2 + 0.75f, ad);
      const float core = 1 - smooth(kRing / 2 - 5, kRing / 2 - 3.5f, ad);
      const float edge = 1 - smooth(kRing / 2 + kEdge - 0.75f, kRing / 2 + kEdge + 0.75f, ad);
      const float glow = d > 0 ? 0.6f * std::exp(-(d - kRing / 2 - kEdge) / kGlowFall) : 0.f;
      float r = 255, g = 150, b = 30, a = std::min(glow, 0.6f) * (1 - edge);
      if (edge > 0) {
        r = 90, g = 45, b = 10;
        a = std::max(a, edge);
      }
      if (ring > 0) {
        r = r + (255 - r) * ring, g = g + (214 + 30 * core - g) * ring, b = b + (64 + 150 * core - b) * ring;
        a = std::max(a, ring);
      }
      std::uint8_t* px = &rgba[(y * kSide + x) * 4];
      px[0] = static_cast<std::uint8_t>(r), px[1] = static_cast<std::uint8_t>(g), px[2] = static_cast<std::uint8_t>(b);
      px[3] = static_cast<std::uint8_t>(std::clamp(a, 0.f, 1.f) * 255);
    }
  return Texture::fromPixels(kSide, kSide, rgba);
}
}  // namespace

Highlight::Highlight() = default;
Highlight::~Highlight() = default;

void Highlight::draw(DrawList& list, Rect box, float unit) {
  if (!ring_) ring_ = paintRing();
  if (!ring_) return;
  const float scale = kCanvasPerPixel * unit;                  // screen pixels a picture pixel
  const float out = (kInset * kCanvasPerPixel - kGap) * unit;  // from the box out to the picture's edge
  const float corner = kHalf * scale;                          // a corner's side on the screen
  float x0 = box.x - out, y0 = box.y - out, x1 = box.x + box.w + out, y1 = box.y + box.h + out;
  // A box too small for two corners grows about its middle.
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  if (x1 - x0 < 2 * corner) x0 = cx - corner, x1 = cx + corner;
  if (y1 - y0 < 2 * corner) y0 = cy - corner, y1 = cy + corner;
  // Three columns and rows: whole corners, stretched middles (two pixels wide in the picture).
  // Edges on whole pixels, so that neighbouring pieces neither overlap nor leave a gap.
  const float xs[4] = {std::round(x0), std::round(x0 + corner), std::round(x1 - corner), std::round(x1)};
  const float ys[4] = {std::round(y0), std::round(y0 + corner), std::round(y1 - corner), std::round(y1)};
  const float us[4] = {0, kHalf - 1.f, kHalf + 1.f, kSide}, vs[4] = {0, kHalf - 1.f, kHalf + 1.f, kSide};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1) continue;  // the middle is clear
      Quad q;
      q.texture = ring_;
      q.source = {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      q.corners[0] = {xs[col], ys[row]};
      q.corners[1] = {xs[col + 1], ys[row]};
      q.corners[2] = {xs[col + 1], ys[row + 1]};
      q.corners[3] = {xs[col], ys[row + 1]};
      q.color = Color{1, 1, 1, 1};
      list.quads.push_back(q);
    }
}

}  // namespace eng

#include "platform/render/Letterbox.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace eng {

namespace {
// The soft dark brown of the art's outlines, which every scene is drawn with.
constexpr Color kOutline{0x5a / 255.f, 0x34 / 255.f, 0x18 / 255.f, 1};
constexpr float kOutlineShare = 0.45f;  // how far the bars lean from the background to that brown

void addBar(DrawList& list, Rect r, Color colour) {
  if (r.w <= 0 || r.h <= 0) return;
  Quad q;
  q.color = colour;
  q.corners[0] = {r.x, r.y};
  q.corners[1] = {r.x + r.w, r.y};
  q.corners[2] = {r.x + r.w, r.y + r.h};
  q.corners[3] = {r.x, r.y + r.h};
  list.quads.push_back(q);
}
}  // namespace

Color barColour(Color background) {
  return {lerp(background.r, kOutline.r, kOutlineShare), lerp(background.g, kOutline.g, kOutlineShare),
          lerp(background.b, kOutline.b, kOutlineShare), 1};
}

void addFrameBars(DrawList& list, const View& view, Color colour) {
  // The banner's strip, when there is one, is part of what the bars leave open.
  const Rect f{view.frame.x, view.frame.y - view.strip.h, view.frame.w, view.frame.h + view.strip.h};
  const float w = static_cast<float>(view.width), h = static_cast<float>(view.height);
  addBar(list, {0, 0, w, f.y}, colour);                          // above
  addBar(list, {0, f.y + f.h, w, h - (f.y + f.h)}, colour);      // below
  addBar(list, {0, f.y, f.x, f.h}, colour);                      // left
  addBar(list, {f.x + f.w, f.y, w - (f.x + f.w), f.h}, colour);  // right
}

}  // namespace eng

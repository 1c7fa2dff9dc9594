/*
 * Draws an image as one quad over its rectangle or the whole window, shrunk to the sprite's
 * proportions on request and untextured without a sprite.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/object/TypeRegistration.h"
#include "platform/render/Texture.h"
#include "platform/ui/QuadMath.h"

namespace eng {

ENG_TYPE(Image, Graphic) {
  b.field("sprite", &Image::sprite);
  b.field("preserveAspect", &Image::preserveAspect);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  Transform& t = transform();
  // With both anchors at one point the size delta is the whole size, whatever the parent's size.
  t.setAnchors(t.anchorMin(), t.anchorMin());
  t.setSizeDelta(sprite->nativeSize());
}

void Image::draw(DrawContext& ctx) const {
  Rect r = transform().localRect();
  if (coversWindow) {
    const Affine toLocal = ctx.toScreen.inverse();
    const Vec2 a = toLocal.apply(Vec2{0, 0}), b = toLocal.apply(ctx.window);
    r = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  if (!sprite) return pushQuad(ctx, nullptr, {}, r, color);
  if (preserveAspect) {
    const Vec2 n = sprite->nativeSize();
    // The smaller ratio fits both axes: a 100 by 50 sprite in 200 by 200 gives k = 2, so 200 by
    // 100, centred.
    const float k = std::min(r.w / std::max(n.x, 0.001f), r.h / std::max(n.y, 0.001f));
    const Rect fitted{r.x + (r.w - n.x * k) * 0.5f, r.y + (r.h - n.y * k) * 0.5f, n.x * k, n.y * k};
    r = fitted;
  }
  pushQuad(ctx, sprite->texture(), sprite->pixels(), r, color);
}

}  // namespace eng

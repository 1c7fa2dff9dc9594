/*
 * Draws the uvRect part of a texture, or a plain coloured rectangle without one.
 */
#include "platform/ui/RawImage.h"

#include "platform/object/TypeRegistration.h"
#include "platform/ui/QuadMath.h"

namespace eng {

ENG_TYPE(RawImage, Graphic) {}

void RawImage::draw(DrawContext& ctx) const {
  const Rect r = transform().localRect();
  if (!texture) return pushQuad(ctx, nullptr, {}, r, color);
  // uvRect measures y from the bottom, source pixels from the top: y 0 with height 0.25 starts at
  // row 75 of 100.
  const Rect src{uvRect.x * texture->width(), (1 - uvRect.y - uvRect.h) * texture->height(),
                 uvRect.w * texture->width(), uvRect.h * texture->height()};
  pushQuad(ctx, texture, src, r, color);
}

}  // namespace eng

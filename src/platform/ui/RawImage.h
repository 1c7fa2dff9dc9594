#pragma once
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace eng {

// A whole texture (or its uvRect, 0..1) stretched over the rectangle.
class RawImage : public Graphic {
  ENG_COMPONENT(RawImage)
 public:
  TexturePtr texture;
  Rect uvRect{0, 0, 1, 1};
  void draw(DrawContext& ctx) const override;
};

}  // namespace eng

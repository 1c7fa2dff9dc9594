#pragma once
#include "platform/object/Value.h"
#include "platform/ui/Graphic.h"

namespace eng {

// A sprite stretched over its rectangle, tinted by its colour.
class Image : public Graphic {
  ENG_COMPONENT(Image)
 public:
  SpritePtr sprite;
  bool preserveAspect = false;

  void setSprite(SpritePtr s) { sprite = std::move(s); }
  // Resizes the rectangle to the sprite's size in canvas units.
  void SetNativeSize();
  void draw(DrawContext& ctx) const override;
  void heldSprites(std::vector<const Sprite*>& out) const override { out.push_back(sprite.get()); }
};

}  // namespace eng

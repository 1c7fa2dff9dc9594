#pragma once
#include <string>
#include <vector>

#include "platform/object/Value.h"
#include "platform/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// The anchors' names in scene data, by value.
std::vector<std::string> textAnchorNames();

// A line or paragraph in a font (Comic Neue by default), wrapped to the rectangle's width.
class Text : public Graphic {
  ENG_COMPONENT(Text)
 public:
  std::string text;
  FontPtr font;
  int fontSize = 40;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline

  void OnLoaded() override;
  void draw(DrawContext& ctx) const override;
  bool hit(Vec2 local) const override;

 private:
  void rebuild(int pixelSize, int wrapPixels) const;
  mutable std::shared_ptr<class Texture> cache_, outlineCache_;
  mutable std::string cacheKey_;
  mutable float cacheScale_ = 1;  // pixels of the cached picture per canvas unit
};

}  // namespace eng

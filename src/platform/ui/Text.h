#pragma once
#include <string>
#include <vector>

#include "platform/object/Value.h"
#include "platform/ui/Graphic.h"

namespace eng {

class FontChain;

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

// A line or paragraph in a font (Comic Neue by default), wrapped to the rectangle's width. `text` is
// English and shows translated into the grown-ups' language (Language) where a translation exists;
// letters the font lacks are written in the resources' fallback fonts (FontChain).
class Text : public Graphic {
  ENG_COMPONENT(Text)
 public:
  std::string text;
  FontPtr font;
  int fontSize = 40;  // canvas units
  // Above 0 and below fontSize: a text too long for its rectangle (a longer language's) is written
  // smaller, down to this size, until it fits.
  int minFontSize = 0;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline

  void OnLoaded() override;
  void draw(DrawContext& ctx) const override;
  bool hit(Vec2 local) const override;

  // What is shown: `text` in the grown-ups' language (its translation, else the English as it is).
  const std::string& shown() const;
  // The shown text's laid-out size beside its rectangle's, in canvas units: wider means a word
  // sticks out, higher means lines run past the bottom.
  struct Fit {
    float width, height, boxWidth, boxHeight;
    int fontSize;  // the size it is written at
    bool fits() const { return width <= boxWidth && height <= boxHeight; }
  };
  Fit fit() const;

 private:
  FontChain fonts() const;
  // The pixel size the shown text is written at on a screen of `scale` pixels a canvas unit.
  int fittedPixels(const FontChain& chain, const std::string& shown, float scale, const Rect& r) const;
  void rebuild(const std::string& shown, float scale, const Rect& r) const;
  mutable std::shared_ptr<class Texture> cache_, outlineCache_;
  // What the cached picture was made from: a new one only when any of it changes.
  struct CacheKey {
    std::string words;
    int fontSize = 0, minFontSize = 0, alignment = 0;
    float scale = 0, width = 0, height = 0;
    bool outline = false;
  };
  mutable CacheKey cacheKey_;
  mutable float cacheScale_ = 1;  // pixels of the cached picture per canvas unit
};

}  // namespace eng

/*
 * Lays out a translated text, renders it to textures and draws them as quads. On each draw the
 * words and layout values are compared with the key of the last picture; on a difference rebuild
 * picks a size through fittedPixels and renders anew, otherwise the kept textures are pushed
 * again. fit runs the same size search without rendering, so a caller can learn whether the words
 * stay inside the rectangle. The cache members are mutable because drawing is const.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/object/TypeRegistration.h"
#include "platform/render/Font.h"
#include "platform/render/FontChain.h"
#include "platform/render/Texture.h"
#include "platform/services/Language.h"
#include "platform/services/Resources.h"
#include "platform/ui/QuadMath.h"

namespace eng {

std::vector<std::string> textAnchorNames() {
  // The order must follow TextAnchor, whose values stand for positions in this list.
  return {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

ENG_TYPE(Text, Graphic) {
  b.field("text", &Text::text);
  b.field("font", &Text::font);
  b.field("fontSize", &Text::fontSize);
  b.field("minFontSize", &Text::minFontSize);
  b.field("alignment", &Text::alignment, textAnchorNames());
  b.field("outlineColor", &Text::outlineColor);
}

void Text::OnLoaded() {
  if (!font) font = resources().font("Fonts/ComicNeue-Bold");
}

bool Text::hit(Vec2 local) const { return transform().localRect().contains(local); }

FontChain Text::fonts() const {
  std::vector<FontPtr> chain{font};
  const auto& more = resources().fontFallbacks();
  chain.insert(chain.end(), more.begin(), more.end());
  return FontChain(std::move(chain));
}

const std::string& Text::shown() const { return language().text(text); }

int Text::fittedPixels(const FontChain& chain, const std::string& shown, float scale, const Rect& r) const {
  // Both sizes are rounded to screen pixels and held at 4 or more. Without a minFontSize they are
  // equal and the loop is skipped. With fontSize 40, minFontSize 24 and scale 0.5 the search
  // starts at 20, tries down to 13 and returns 12 unmeasured if none of them fits.
  int pixels = std::max(4, static_cast<int>(std::lround(fontSize * scale)));
  const int least = minFontSize > 0 ? std::max(4, static_cast<int>(std::lround(minFontSize * scale))) : pixels;
  const int wrap = std::max(1, static_cast<int>(r.w * scale)), room = static_cast<int>(r.h * scale);
  // A pixel at a time: texts change seldom and the picture is cached.
  for (; pixels > least; --pixels) {
    const FontChain::Size size = chain.measure(shown, pixels, wrap);
    // The widest word counts too: one longer than the wrap width sticks out at the side even when
    // the lines fit in height.
    if (std::max(size.width, size.widestWord) <= wrap && size.height <= room) break;
  }
  return pixels;
}

Text::Fit Text::fit() const {
  const Rect r = transform().localRect();
  const FontChain chain = fonts();
  // At scale 1 a pixel is a canvas unit, so the measured size can be set beside r directly.
  const int pixels = fittedPixels(chain, shown(), 1, r);
  const FontChain::Size s = chain.measure(shown(), pixels, std::max(1, static_cast<int>(r.w)));
  return {float(std::max(s.width, s.widestWord)), float(s.height), r.w, r.h, pixels};
}

void Text::rebuild(const std::string& shown, float scale, const Rect& r) const {
  // Both pictures go first, so that empty words or a missing font leave nothing old for draw to
  // show.
  cache_.reset();
  outlineCache_.reset();
  if (!font || shown.empty()) return;
  const FontChain chain = fonts();
  const int column = static_cast<int>(alignment) % 3;
  const int pixelSize = fittedPixels(chain, shown, scale, r), wrap = std::max(1, static_cast<int>(r.w * scale));
  cache_ = Texture::fromSurface(chain.render(shown, pixelSize, wrap, column));
  // The outline thickens with the letters: 42 pixels give 3, and sizes below 28 give 1.
  if (outlineColor.a > 0)
    outlineCache_ = Texture::fromSurface(chain.render(shown, pixelSize, wrap, column, std::max(1, pixelSize / 14)));
}

void Text::draw(DrawContext& ctx) const {
  const Rect r = transform().localRect();
  // Render at the screen's scale so that text stays sharp on every display.
  const float scale = std::max(0.25f, std::abs(ctx.toScreen.scale().y));
  const std::string& words = shown();
  // Compared field by field: a text key formatted every frame cost more than the drawing.
  const bool outline = outlineColor.a > 0;
  // Only the outline's presence is in the key. The colours tint finished pictures in pushQuad, so
  // changing or fading them needs no new rendering.
  const bool same = cacheKey_.words == words && cacheKey_.fontSize == fontSize &&
                    cacheKey_.minFontSize == minFontSize && cacheKey_.alignment == static_cast<int>(alignment) &&
                    cacheKey_.scale == scale && cacheKey_.width == r.w && cacheKey_.height == r.h &&
                    cacheKey_.outline == outline;
  if (!same) {
    rebuild(words, scale, r);
    cacheKey_ = {words, fontSize, minFontSize, static_cast<int>(alignment), scale, r.w, r.h, outline};
    cacheScale_ = scale;
  }
  if (!cache_) return;
  // Texture pixels become canvas units again: 160 pixels rendered at scale 2 are 80 units wide.
  const float w = cache_->width() / cacheScale_, h = cache_->height() / cacheScale_;
  // MiddleRight is 5, which gives column 2 and row 1. Since y grows upwards, row 0 is set against
  // r.y + r.h.
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
  const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  if (outlineCache_) {
    // The outlined picture is wider by the outline on each side: centre it on the text.
    const float ow = outlineCache_->width() / cacheScale_, oh = outlineCache_->height() / cacheScale_;
    // Pushed before the letters so that it lies under them; its alpha is multiplied by the text's,
    // so both fade together.
    pushQuad(ctx, outlineCache_, {0, 0, float(outlineCache_->width()), float(outlineCache_->height())},
             {x - (ow - w) * 0.5f, y - (oh - h) * 0.5f, ow, oh},
             {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a});
  }
  pushQuad(ctx, cache_, {0, 0, float(cache_->width()), float(cache_->height())}, {x, y, w, h}, color);
}

}  // namespace eng

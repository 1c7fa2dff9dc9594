/*
 * Renders text into textures with SDL_ttf and draws them as quads. draw() works out the pixel size
 * and wrap width for the current screen scale and calls rebuild() only when the key made from
 * them, the text, the alignment and the outline switch has changed. The pictures are white and
 * take their colour when drawn, so changing a colour or fading costs no new rendering.
 */
#include "platform/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/object/TypeRegistration.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"
#include "platform/services/Resources.h"
#include "platform/ui/QuadMath.h"

namespace eng {

// The order must follow TextAnchor, because a name's place in the list is its value.
std::vector<std::string> textAnchorNames() {
  return {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

ENG_TYPE(Text, Graphic) {
  b.field("text", &Text::text);
  b.field("font", &Text::font);
  b.field("fontSize", &Text::fontSize);
  b.field("alignment", &Text::alignment, textAnchorNames());
  b.field("outlineColor", &Text::outlineColor);
}

void Text::OnLoaded() {
  if (!font) font = resources().font("Fonts/ComicNeue-Bold");
}

bool Text::hit(Vec2 local) const { return transform().localRect().contains(local); }

void Text::rebuild(int pixelSize, int wrapPixels) const {
  // Dropped first, so a missing font or an empty text leaves nothing to draw instead of the old
  // picture.
  cache_.reset();
  outlineCache_.reset();
  if (!font || text.empty()) return;
  TTF_Font* f = font->at(pixelSize);
  if (!f) return;
  const int column = static_cast<int>(alignment) % 3;
  TTF_SetFontWrappedAlign(f, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                             : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                           : TTF_WRAPPED_ALIGN_RIGHT);
  const SDL_Color white{255, 255, 255, 255};
  // The wrap width is at least 1, because SDL_ttf takes 0 as wrapping at line breaks only.
  cache_ = Texture::fromSurface(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, std::max(wrapPixels, 1)));
  if (outlineColor.a > 0) {
    // A fourteenth of the text's height, in whole pixels: 40 gives 2, and small sizes still get 1.
    const int outline = std::max(1, pixelSize / 14);
    TTF_SetFontOutline(f, outline);
    outlineCache_ =
        Texture::fromSurface(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, std::max(wrapPixels, 1)));
    // The outline is a setting of the font object, so left on it would thicken whatever is
    // rendered with that font next.
    TTF_SetFontOutline(f, 0);
  }
}

void Text::draw(DrawContext& ctx) const {
  const Rect r = transform().localRect();
  // Render at the screen's scale so that text stays sharp on every display.
  const float scale = std::max(0.25f, std::abs(ctx.toScreen.scale().y));
  const int pixelSize = std::max(4, static_cast<int>(std::lround(fontSize * scale)));
  const int wrap = static_cast<int>(r.w * scale);
  const std::string key = text + "\x1f" + std::to_string(pixelSize) + "\x1f" + std::to_string(wrap) + "\x1f" +
                          std::to_string(static_cast<int>(alignment)) + (outlineColor.a > 0 ? "o" : "");
  if (key != cacheKey_) {
    rebuild(pixelSize, wrap);
    cacheKey_ = key;
    cacheScale_ = scale;
  }
  if (!cache_) return;
  // Uses the scale the picture was made at: a slight change of scale can round to the same key and
  // keep the old picture.
  const float w = cache_->width() / cacheScale_, h = cache_->height() / cacheScale_;
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
  // Local y points up, so the upper row is aligned to r.y + r.h.
  const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
  if (outlineCache_) {
    // The outlined picture is wider by the outline on each side: centre it on the text.
    const float ow = outlineCache_->width() / cacheScale_, oh = outlineCache_->height() / cacheScale_;
    // Drawn before the fill so that the fill covers its middle; its alpha follows the text's, so
    // both fade together.
    pushQuad(ctx, outlineCache_, {0, 0, float(outlineCache_->width()), float(outlineCache_->height())},
             {x - (ow - w) * 0.5f, y - (oh - h) * 0.5f, ow, oh},
             {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a});
  }
  pushQuad(ctx, cache_, {0, 0, float(cache_->width()), float(cache_->height())}, {x, y, w, h}, color);
}

}  // namespace eng

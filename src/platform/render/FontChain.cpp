#include "platform/render/FontChain.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/render/Font.h"

namespace eng {
namespace {

// Next code point of UTF-8 at `i` (moved past it); a broken byte reads as U+FFFD.
char32_t next(const std::string& s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto cont = static_cast<unsigned char>(s[i + k]);
    if ((cont >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (cont & 0x3F);
  }
  i += extra + 1;
  return c;
}

bool wide(char32_t c) {  // Chinese characters and their punctuation: a line may break between any two
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
bool opening(char32_t c) {  // marks that never end a line
  return c == 0xFF08 || c == 0x300C || c == 0x300E || c == 0x201C;
}
bool closing(char32_t c) {  // marks that never start a line
  return c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF01 || c == 0xFF1F || c == 0xFF1A || c == 0xFF1B ||
         c == 0xFF09 || c == 0x300D || c == 0x300F || c == 0x201D;
}

}  // namespace

FontChain::FontChain(std::vector<std::shared_ptr<Font>> fonts) {
  for (auto& f : fonts)
    if (f) fonts_.push_back(std::move(f));
}

FontChain::Layout FontChain::layout(const std::string& utf8, int pixelSize, int wrapPixels) const {
  Layout out;
  std::vector<TTF_Font*> at;
  for (const auto& f : fonts_) at.push_back(f->at(pixelSize));
  if (at.empty() || !at[0]) return out;
  // A word: letters with the font each is written in, then the spaces after it.
  struct Piece {
    int font;
    std::string text;
  };
  struct Word {
    std::vector<Piece> pieces;
    std::string spaces;
    bool breakAfter = false;  // a new line after the word
  };
  std::vector<Word> words(1);
  bool afterWide = false, afterOpening = false;
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    const char32_t c = next(utf8, i);
    const std::string letter = utf8.substr(start, i - start);
    Word& w = words.back();
    if (c == '\n') {
      afterWide = afterOpening = false;
      w.breakAfter = true;
      words.emplace_back();
      continue;
    }
    if (c == ' ') {
      afterWide = afterOpening = false;
      w.spaces += ' ';
      continue;
    }
    // A line may break before a wide character and after one, but never before a closing mark
    // nor after an opening one.
    if (!w.spaces.empty() || ((wide(c) || afterWide) && !closing(c) && !afterOpening && !w.pieces.empty()))
      words.emplace_back();
    afterWide = wide(c);
    afterOpening = opening(c);
    int font = 0;
    for (size_t f = 0; f < at.size(); ++f)
      if (at[f] && TTF_GlyphIsProvided32(at[f], c)) {
        font = static_cast<int>(f);
        break;
      }
    Word& into = words.back();
    if (into.pieces.empty() || into.pieces.back().font != font) into.pieces.push_back({font, ""});
    into.pieces.back().text += letter;
  }
  // Lines are spaced by the first font's measure whatever letters they hold, so every language's
  // lines sit as the English do (a fallback's taller line room holds nothing but stacked accents).
  out.lineSkip = TTF_FontLineSkip(at[0]);
  out.ascent = TTF_FontAscent(at[0]);
  auto width = [&](int font, const std::string& s) {
    int w = 0, h = 0;
    if (!s.empty()) TTF_SizeUTF8(at[font], s.c_str(), &w, &h);
    return w;
  };
  out.lines.emplace_back();
  int pendingSpaces = 0;  // the spaces after the line's last word, counted only when a word follows
  std::string pendingText;
  for (size_t wi = 0; wi < words.size(); ++wi) {
    Word& w = words[wi];
    int ww = 0;
    for (const Piece& p : w.pieces) ww += width(p.font, p.text);
    out.widestWord = std::max(out.widestWord, ww);
    Line* line = &out.lines.back();
    if (!line->runs.empty() && line->width + pendingSpaces + ww > wrapPixels) {
      out.lines.emplace_back();
      line = &out.lines.back();
      pendingSpaces = 0;
      pendingText.clear();
    }
    if (!line->runs.empty() && !pendingText.empty()) {
      line->runs.back().text += pendingText;
      line->runs.back().width = width(line->runs.back().font, line->runs.back().text);
    }
    line->width += pendingSpaces;
    for (const Piece& p : w.pieces) {
      if (!line->runs.empty() && line->runs.back().font == p.font) {
        line->runs.back().text += p.text;
        line->runs.back().width = width(p.font, line->runs.back().text);
      } else {
        line->runs.push_back({p.font, p.text, width(p.font, p.text)});
      }
    }
    line->width = 0;
    for (const Run& r : line->runs) line->width += r.width;
    const int fontOfSpaces = line->runs.empty() ? 0 : line->runs.back().font;
    pendingText = w.spaces;
    pendingSpaces = width(fontOfSpaces, w.spaces);
    if (w.breakAfter) {
      out.lines.emplace_back();
      pendingSpaces = 0;
      pendingText.clear();
    }
  }
  for (const Line& l : out.lines) out.width = std::max(out.width, l.width);
  return out;
}

FontChain::Size FontChain::measure(const std::string& utf8, int pixelSize, int wrapPixels) const {
  const Layout l = layout(utf8, pixelSize, wrapPixels);
  return {l.width, l.lineSkip * static_cast<int>(l.lines.size()), static_cast<int>(l.lines.size()), l.widestWord};
}

SDL_Surface* FontChain::render(const std::string& utf8, int pixelSize, int wrapPixels, int column, int outline) const {
  const Layout l = layout(utf8, pixelSize, wrapPixels);
  if (l.width <= 0 || l.lines.empty()) return nullptr;
  const int h = l.lineSkip * static_cast<int>(l.lines.size());
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, l.width + 2 * outline, h + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Clear white, so letters blended over one another keep their white.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (size_t li = 0; li < l.lines.size(); ++li) {
    const Line& line = l.lines[li];
    int x = column == 0 ? 0 : column == 1 ? (l.width - line.width) / 2 : l.width - line.width;
    for (const Run& r : line.runs) {
      TTF_Font* f = fonts_[r.font]->at(pixelSize);
      if (outline > 0) TTF_SetFontOutline(f, outline);
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.text.c_str(), white);
      if (outline > 0) TTF_SetFontOutline(f, 0);
      if (s) {
        // Every font's baseline on the line's: the first font's ascent below the line's top.
        const int y = static_cast<int>(li) * l.lineSkip + l.ascent - TTF_FontAscent(f);
        SDL_Rect to{x, y, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, out, &to);
        SDL_FreeSurface(s);
      }
      x += r.width;
    }
  }
  return out;
}

}  // namespace eng

#pragma once
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

class Font;

// Fonts tried in order for each letter: a letter the first font lacks (Cyrillic, Chinese, a Turkish
// ğ in Comic Neue) is written in the next that has it. Lays text out in lines wrapped to a width:
// at spaces, and between Chinese characters, which take no spaces.
class FontChain {
 public:
  explicit FontChain(std::vector<std::shared_ptr<Font>> fonts);

  struct Size {
    int width = 0, height = 0;  // pixels
    int lines = 0;
    int widestWord = 0;  // a word wider than the wrap width sticks out of its line
  };
  // The laid-out size of `utf8` at `pixelSize`, wrapped to `wrapPixels`.
  Size measure(const std::string& utf8, int pixelSize, int wrapPixels) const;
  // The text drawn white on clear, each line placed by `column` (0 left, 1 centre, 2 right), with an
  // outline of `outline` pixels around every letter when above 0; null for no text or no font.
  SDL_Surface* render(const std::string& utf8, int pixelSize, int wrapPixels, int column, int outline = 0) const;

 private:
  struct Run {
    int font;
    std::string text;
    int width;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    int width = 0, lineSkip = 0, ascent = 0, widestWord = 0;
  };
  Layout layout(const std::string& utf8, int pixelSize, int wrapPixels) const;

  std::vector<std::shared_ptr<Font>> fonts_;
};

}  // namespace eng

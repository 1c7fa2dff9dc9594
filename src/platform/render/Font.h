#pragma once
#include <map>
#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// A font file opened at the pixel sizes asked for.
class Font {
 public:
  ~Font();
  static std::shared_ptr<Font> load(const std::string& file, const std::string& path);
  TTF_Font* at(int pixelSize);
  const std::string& path() const { return path_; }

 private:
  Font() = default;
  std::string file_, path_;
  std::map<int, TTF_Font*> sizes_;
};

}  // namespace eng

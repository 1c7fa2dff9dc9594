/*
 * Opens one font file through SDL_ttf at the pixel sizes asked for, keeping each open handle until
 * the object dies. Load opens size 32 first, so an unreadable file yields null instead of a Font.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

namespace eng {

Font::~Font() {
  if (!TTF_WasInit()) return;
  for (auto& [size, f] : sizes_) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::load(const std::string& file, const std::string& path) {
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* probe = TTF_OpenFont(file.c_str(), 32);
  if (!probe) return nullptr;
  std::shared_ptr<Font> f(new Font());
  f->file_ = file;
  f->path_ = path;
  f->sizes_[32] = probe;
  return f;
}

TTF_Font* Font::at(int pixelSize) {
  if (pixelSize < 4) pixelSize = 4;
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file_.c_str(), pixelSize);
  // A failed open is not stored, so the next call tries again.
  if (f) sizes_[pixelSize] = f;
  return f;
}

}  // namespace eng

#include "platform/services/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/image/ImageFile.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace eng {

Resources::Resources(std::string root, int artDensity)
    : root_(std::move(root)), aliases_(ResourceAliases::load(root_ + "/Aliases")) {
  const ArtSet low{"", ArtDensity::kLow}, high{"2x/", ArtDensity::kHigh};
  artSets_ = artDensity == ArtDensity::kHigh ? std::vector{high, low} : std::vector{low, high};
}

std::optional<std::string> Resources::locate(const std::string& path, std::initializer_list<const char*> exts,
                                             const std::string& folder) const {
  const auto find = [&](const std::string& name) -> std::optional<std::string> {
    for (const char* ext : exts) {
      std::string file = root_ + "/" + folder + name + ext;
      std::error_code ec;
      if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
  };
  if (auto own = find(path)) return own;
  // Only a path with no file of its own is looked up under its alias.
  if (auto alias = aliases_.resolve(path)) return find(*alias);
  return std::nullopt;
}

std::optional<Resources::SpriteFile> Resources::locateSprite(const std::string& path) const {
  for (const ArtSet& set : artSets_)
    if (auto file = locate(path, {".webp", ".jpg", ".png"}, set.folder)) return SpriteFile{*file, set.density};
  return std::nullopt;
}

void Resources::damaged(const char* kind, const std::string& path, const std::string& file, const std::string& why) {
  if (reported_.insert(std::string(kind) + ":" + path).second)
    Log::error(std::string("damaged ") + kind + " resource \"" + path + "\" (" + file + "): " + why);
}

void Resources::missing(const char* kind, const std::string& path) {
  // One line per missing path, however often it is asked for.
  if (reported_.insert(std::string(kind) + ":" + path).second)
    Log::error(std::string("missing ") + kind + " resource \"" + path + "\"");
}

SpritePtr Resources::sprite(const std::string& path) { return sprite(path, nullptr); }

SpritePtr Resources::sprite(const std::string& path, SDL_Surface* decoded) {
  if (auto it = sprites_.find(path); it != sprites_.end()) {
    SDL_FreeSurface(decoded);  // a path asked for twice decodes once
    return it->second.value;
  }
  SpritePtr s;
  if (auto found = locateSprite(path)) {
    // A file already held under another path (an alias) is not decoded again.
    TexturePtr t = textures_[found->file].lock();
    if (t) SDL_FreeSurface(decoded);
    else if ((t = decoded ? Texture::loaded(found->file, decoded) : Texture::load(found->file)))
      textures_[found->file] = t;
    if (t)
      s = std::make_shared<Sprite>(t, Rect{0, 0, float(t->width()), float(t->height())}, float(found->density), path);
    else
      damaged("sprite", path, found->file,
              "it cannot be decoded, or is over " + std::to_string(ImageFile::kMaxSide) + " pixels a side");
  } else {
    missing("sprite", path);
  }
  sprites_[path] = {s, round_};
  return s;
}

std::vector<SpritePtr> Resources::sprites(const std::vector<std::string>& paths) {
  // Each picture not yet held decodes on a thread of its own; the cache is filled here, in order.
  std::vector<std::future<SDL_Surface*>> decoding;
  for (const std::string& path : paths) {
    auto found = sprites_.count(path) ? std::nullopt : locateSprite(path);
    if (found && !textures_[found->file].expired()) found.reset();
    // A path asked for twice decodes once.
    const bool first = std::find(paths.begin(), paths.begin() + static_cast<long>(decoding.size()), path) ==
                       paths.begin() + static_cast<long>(decoding.size());
#ifdef __EMSCRIPTEN__
    const auto policy = std::launch::deferred;  // a page without shared memory has no threads to decode on
#else
    const auto policy = found && first ? std::launch::async : std::launch::deferred;
#endif
    decoding.push_back(std::async(policy, [file = found && first ? found->file : std::string()]() -> SDL_Surface* {
      return file.empty() ? nullptr : ImageFile::decode(file);
    }));
  }
  std::vector<SpritePtr> out;
  for (size_t i = 0; i < paths.size(); ++i) out.push_back(sprite(paths[i], decoding[i].get()));
  return out;
}

ClipPtr Resources::clip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.value;
  ClipPtr c;
  if (auto file = locate(path, {".ogg", ".wav"})) {
    std::string why;
    if (!(c = AudioClip::load(*file, path, why))) damaged("sound", path, *file, why);
  } else {
    missing("sound", path);
  }
  clips_[path] = {c, round_};
  return c;
}

FontPtr Resources::font(const std::string& path) {
  if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
  FontPtr f;
  if (auto file = locate(path, {".otf", ".ttf"})) f = Font::load(*file, path);
  if (!f) missing("font", path);
  fonts_[path] = f;
  return f;
}

const std::vector<FontPtr>& Resources::fontFallbacks() {
  if (fallbacks_) return *fallbacks_;
  fallbacks_.emplace();
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_ + "/" + kFontFallbacks, ec)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".ttf" || ext == ".otf") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    if (FontPtr f = font(std::string(kFontFallbacks) + "/" + name)) fallbacks_->push_back(f);
  return *fallbacks_;
}

template <class Ptr>
void Resources::release(std::map<std::string, Cached<Ptr>>& cache, int round) {
  for (auto it = cache.begin(); it != cache.end();) {
    Cached<Ptr>& c = it->second;
    if (!c.value || c.value.use_count() > 1) c.usedAt = round;
    it = round - c.usedAt >= 2 ? cache.erase(it) : std::next(it);
  }
}

size_t Resources::cachedSpriteBytes() const {
  size_t bytes = 0;
  for (const auto& [path, c] : sprites_)
    if (c.value && c.value->texture()) bytes += c.value->texture()->heldBytes();
  return bytes;
}

void Resources::releaseUnused() {
  ++round_;
  release(sprites_, round_);
  release(clips_, round_);
  std::erase_if(textures_, [](const auto& held) { return held.second.expired(); });
}

std::optional<std::string> Resources::json(const std::string& path) {
  auto file = locate(path, {".json"});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

}  // namespace eng

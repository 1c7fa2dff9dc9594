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

// aliases_ is loaded from root_, not from the moved-from parameter, and so needs root_ declared
// before it.
Resources::Resources(std::string root, int artDensity)
    : root_(std::move(root)), aliases_(ResourceAliases::load(root_ + "/Aliases")) {
  const ArtSet low{"", ArtDensity::kLow}, high{"2x/", ArtDensity::kHigh};
  artSets_ = artDensity == ArtDensity::kHigh ? std::vector{high, low} : std::vector{low, high};
}

Resources::~Resources() {
  for (auto& [path, decoding] : ahead_) SDL_FreeSurface(decoding.pixels.get());
}

void Resources::decodeAhead(const std::vector<std::string>& paths) {
#ifndef __EMSCRIPTEN__  // a page without shared memory has no threads to decode on
  for (const std::string& path : paths) {
    if (sprites_.count(path) || ahead_.count(path)) continue;
    const auto found = locateSprite(path);
    if (!found || !textures_[found->file].expired()) continue;
    ahead_.emplace(
        path, Ahead{*found, std::async(std::launch::async, [file = found->file] { return ImageFile::decode(file); })});
  }
#else
  (void)paths;
#endif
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
  if (SpritePtr* held = heldSprite(path)) {
    // A path asked for twice decodes once; a picture not read yet, or let go, is read now.
    if (*held) (*held)->texture()->read(decoded);
    else SDL_FreeSurface(decoded);
    return *held;
  }
  std::optional<SpriteFile> found;
  if (auto it = ahead_.find(path); it != ahead_.end()) {  // decoded ahead: no second decode, nor look-up
    found = it->second.file;
    SDL_Surface* ahead = it->second.pixels.get();
    if (decoded) SDL_FreeSurface(ahead);
    else decoded = ahead;
    ahead_.erase(it);
  } else {
    found = locateSprite(path);
  }
  TexturePtr t;
  if (found) {
    // A file already held under another path (an alias) is not decoded again.
    if ((t = textures_[found->file].lock())) t->read(decoded);
    else if ((t = decoded ? Texture::loaded(found->file, decoded) : Texture::load(found->file)))
      textures_[found->file] = t;
  }
  return sprites_[path] = spriteOver(path, found, t);
}

SpritePtr Resources::spriteWhenShown(const std::string& path) {
  if (SpritePtr* held = heldSprite(path)) return *held;
  if (ahead_.count(path)) return sprite(path);
  const std::optional<SpriteFile> found = locateSprite(path);
  TexturePtr t;
  if (found && !(t = textures_[found->file].lock()))
    if (const auto size = ImageFile::size(found->file))
      textures_[found->file] = t = Texture::unread(found->file, size->first, size->second);
  return sprites_[path] = spriteOver(path, found, t);
}

SpritePtr* Resources::heldSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return &it->second;
  auto it = letGoSprites_.find(path);  // let go this frame: taken back
  if (it == letGoSprites_.end()) return nullptr;
  SpritePtr& back = sprites_[path] = std::move(it->second);
  letGoSprites_.erase(it);
  return &back;
}

SpritePtr Resources::spriteOver(const std::string& path, const std::optional<SpriteFile>& found,
                                const TexturePtr& texture) {
  if (!found) {
    missing("sprite", path);
    return nullptr;
  }
  if (!texture) {
    damaged("sprite", path, found->file,
            "it cannot be decoded, or is over " + std::to_string(ImageFile::kMaxSide) + " pixels a side");
    return nullptr;
  }
  return std::make_shared<Sprite>(texture, Rect{0, 0, float(texture->width()), float(texture->height())},
                                  float(found->density), path);
}

std::vector<SpritePtr> Resources::sprites(const std::vector<std::string>& paths) {
  // Each picture not yet held decodes on a thread of its own; the cache is filled here, in order.
  std::vector<std::future<SDL_Surface*>> decoding;
  for (const std::string& path : paths) {
    auto found =
        sprites_.count(path) || letGoSprites_.count(path) || ahead_.count(path) ? std::nullopt : locateSprite(path);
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
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  if (auto it = letGoClips_.find(path); it != letGoClips_.end()) {
    ClipPtr back = std::move(it->second);
    letGoClips_.erase(it);
    return clips_[path] = back;
  }
  ClipPtr c;
  if (auto file = locate(path, {".ogg", ".wav"})) {
    std::string why;
    if (!(c = AudioClip::load(*file, path, why))) damaged("sound", path, *file, why);
  } else {
    missing("sound", path);
  }
  clips_[path] = c;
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

size_t Resources::cachedSpriteBytes() const {
  size_t bytes = 0;
  for (const auto& [path, c] : sprites_)
    if (c && c->texture()) bytes += c->texture()->heldBytes();
  return bytes;
}

std::shared_ptr<Texture> Resources::decodedTexture() {
  // The largest first: a panel about to open has its big picture in the window before its buttons.
  std::shared_ptr<Texture> largest;
  for (const auto& [path, c] : sprites_)
    if (c && c->texture() && !c->texture()->file().empty() && c->texture()->readIfReady() &&
        c->texture()->heldBytes() > (largest ? largest->heldBytes() : 0))
      largest = c->texture();
  return largest;
}

SpritePtr Resources::spriteIfDecoded(const std::string& path) {
  SpritePtr* held = heldSprite(path);
  return held && *held && (*held)->texture()->holdsPixels() ? *held : nullptr;
}

ClipPtr Resources::clipIfDecoded(const std::string& path) {
  return clips_.count(path) || letGoClips_.count(path) ? clip(path) : nullptr;
}

void Resources::releaseUnused() {
  // A scene shown every other load (the loading screen) decodes its art again at each visit, so
  // that no step holds the art of the step before it.
  const auto letGo = [](auto& cache, auto& gone) {
    for (auto it = cache.begin(); it != cache.end();)
      if (it->second && it->second.use_count() == 1) {
        gone[it->first] = std::move(it->second);
        it = cache.erase(it);
      } else {
        ++it;
      }
  };
  letGo(sprites_, letGoSprites_);
  letGo(clips_, letGoClips_);
}

void Resources::dropLetGo() {
  if (letGoSprites_.empty() && letGoClips_.empty()) return;
  letGoSprites_.clear();
  letGoClips_.clear();
  std::erase_if(textures_, [](const auto& held) { return held.second.expired(); });
}

int Resources::letGoHidden(const IdleHolders& idle, const std::set<std::string>& wanted) {
  // A picture goes only when every holder of it is idle or a sprite of this cache that only idle
  // holders hold: another sprite over it, or a capture's copy of a draw list on the worker, keeps it.
  struct Holders {
    long owners = 0, idle = 0;
    bool shown = false;
  };
  const auto count = [](const auto& holds, const auto* key) {
    const auto it = holds.find(key);
    return it == holds.end() ? 0 : it->second;
  };
  std::unordered_map<Texture*, Holders> byTexture;
  for (const auto& [path, s] : sprites_) {
    if (!s || !s->texture() || s->texture()->file().empty()) continue;
    Texture* t = s->texture().get();
    auto [it, fresh] = byTexture.try_emplace(t);
    Holders& h = it->second;
    if (fresh) h = {s->texture().use_count(), count(idle.textures, t), false};
    if (!wanted.count(path) && s.use_count() - 1 == count(idle.sprites, s.get())) ++h.idle;
    else h.shown = true;
  }
  int letGo = 0;
  for (const auto& [texture, h] : byTexture)
    if (!h.shown && h.idle == h.owners && texture->letGo()) ++letGo;
  return letGo;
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

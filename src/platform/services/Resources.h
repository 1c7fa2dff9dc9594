#pragma once
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/Value.h"
#include "platform/services/ArtDensity.h"
#include "platform/services/ResourceAliases.h"

struct SDL_Surface;

namespace eng {

class Sprite;
class Texture;

// Loads built resources by path without extension ("Sounds/undo", "Sandbox/Steak") and caches them;
// a path with no file of its own is looked up again under its alias (ResourceAliases, "Aliases/").
// Pictures (WebP, JPEG or PNG) come in art sets: the 1x set, one pixel a canvas unit, in place, and the
// 2x set under "2x/". A sprite is taken from the set of the density asked for, else from the
// other, and is the same size in canvas units whichever set it comes from.
class Resources {
 public:
  explicit Resources(std::string root, int artDensity = ArtDensity::kLow);
  // Waits for pictures still decoding ahead, and frees them.
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const std::string& root() const { return root_; }
  SpritePtr sprite(const std::string& path);
  // The same, but a picture not yet held is left unread until it is first drawn (its size comes
  // from its file's header): for what a hidden object names.
  SpritePtr spriteWhenShown(const std::string& path);
  // The sprites of all the paths, in order, the pictures not yet held decoded side by side (a scene
  // load with nothing decoded ahead waits for the largest picture rather than for all of them).
  std::vector<SpritePtr> sprites(const std::vector<std::string>& paths);
  // Starts decoding the pictures not yet held, each on a thread of its own; sprite() and sprites()
  // then take the decoded pixels (waiting for them if need be) rather than decoding again.
  void decodeAhead(const std::vector<std::string>& paths);
  ClipPtr clip(const std::string& path);
  // The sprite or clip if it is decoded already (cached, or let go this frame: taken back) and its
  // pixels are held; never decodes, null otherwise.
  SpritePtr spriteIfDecoded(const std::string& path);
  ClipPtr clipIfDecoded(const std::string& path);
  FontPtr font(const std::string& path);
  // The fonts a text falls back on, in order, for the letters its own font lacks: those in the folder
  // FontFallbacks/, by name ("1-...", "2-...").
  const std::vector<FontPtr>& fontFallbacks();
  static constexpr const char* kFontFallbacks = "FontFallbacks";
  // Text of a JSON resource: "Prefabs/Music" or "Scenes/Sandbox".
  std::optional<std::string> json(const std::string& path);
  // Full file name of a resource with one of the given extensions, if it exists; `folder` ("2x/")
  // is put before the path and before its alias.
  std::optional<std::string> locate(const std::string& path, std::initializer_list<const char*> exts,
                                    const std::string& folder = "") const;
  bool hasSprite(const std::string& path) const { return locateSprite(path).has_value(); }
  // The file a sprite is decoded from at this density (the other set's when this one lacks it).
  std::optional<std::string> spriteFile(const std::string& path) const {
    auto found = locateSprite(path);
    return found ? std::optional<std::string>(found->file) : std::nullopt;
  }
  int artDensity() const { return artSets_.front().density; }
  bool hasClip(const std::string& path) const { return locate(path, {".ogg", ".wav"}).has_value(); }

  // Called after each scene load: forgets the sprites and clips that nothing but this cache holds,
  // so memory keeps only what the new scene shows (and what a preload holds for the next one).
  // They stay at hand until dropLetGo(), so a preload the new scene starts in its first frame takes
  // back what the scene after it shows too (a station's chef, across the loading screen) instead of
  // decoding it again. Missing paths stay reported.
  void releaseUnused();
  // Frees what releaseUnused() let go and nothing has asked for since (at the end of each frame).
  void dropLetGo();
  // Holders of pictures that show nothing: hidden components' sprites (by how many of them hold
  // each), and the last frame's draw list, which is drawn no more once the scene moves on.
  struct IdleHolders {
    std::unordered_map<const Sprite*, long> sprites;
    std::unordered_map<const Texture*, long> textures;
  };
  // Lets go of the pixels of every cached picture that shows nowhere: held by nothing but this
  // cache and idle holders, and not under a path in `wanted`. The sprite stays, and its picture is
  // read from its file again when it is next drawn. Returns how many pictures let go.
  int letGoHidden(const IdleHolders& idle, const std::set<std::string>& wanted = {});
  size_t cachedSprites() const { return sprites_.size(); }
  // Bytes of decoded pixels the cached sprites hold in memory (4 a pixel; none once a window holds them).
  size_t cachedSpriteBytes() const;
  // The largest cached picture from a file whose pixels are still in memory (not yet in a window's
  // hands; one read ahead counts once decoded); null when there is none.
  std::shared_ptr<Texture> decodedTexture();

 private:
  struct ArtSet {
    std::string folder;
    int density;  // pixels a canvas unit
  };
  struct SpriteFile {
    std::string file;
    int density;
  };
  std::optional<SpriteFile> locateSprite(const std::string& path) const;
  // `decoded`: the file's pixels already decoded (taken over), or null to decode them here.
  SpritePtr sprite(const std::string& path, SDL_Surface* decoded);
  // The cached sprite of the path, taken back if let go this frame; null when there is none. The
  // pointer lasts until the cache next changes.
  SpritePtr* heldSprite(const std::string& path);
  // A new sprite over the file's picture, or null with the fault logged (no file; no picture).
  SpritePtr spriteOver(const std::string& path, const std::optional<SpriteFile>& found,
                       const std::shared_ptr<Texture>& texture);
  void missing(const char* kind, const std::string& path);
  void damaged(const char* kind, const std::string& path, const std::string& file, const std::string& why);

  std::string root_;
  ResourceAliases aliases_;
  std::vector<ArtSet> artSets_;  // the asked-for density's first
  // Null values are missing resources, kept so that they are looked up once.
  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, std::weak_ptr<Texture>> textures_;  // by file: one decode while it is held
  struct Ahead {
    SpriteFile file;
    std::future<SDL_Surface*> pixels;
  };
  std::map<std::string, Ahead> ahead_;  // by path: pictures decoding ahead
  std::map<std::string, ClipPtr> clips_;
  std::map<std::string, SpritePtr> letGoSprites_;  // released, freed at the frame's end unless asked for
  std::map<std::string, ClipPtr> letGoClips_;
  std::map<std::string, FontPtr> fonts_;
  std::optional<std::vector<FontPtr>> fallbacks_;
  std::set<std::string> reported_;
};

}  // namespace eng

/*
 * Turns a JSON list of clips into AnimationClip values and samples them at a given time. Both
 * public readers go through readClips, which parses the text and hands each element to readClip;
 * they differ in the SpriteLookup they pass, one fetching pictures from Resources, the other
 * collecting paths. The first problem ends the whole reading, so a caller gets the full list or
 * none. readClip sorts keys by time, and the binary searches in sample and spriteAt rely on that
 * order.
 */
#include "platform/fx/AnimationClip.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/BoundedJson.h"
#include "platform/core/JsonNumbers.h"
#include "platform/services/Resources.h"

namespace eng {

namespace {
using nlohmann::json;

struct Property {
  const char* name;
  AnimProperty property;
};
constexpr Property kProperties[] = {{"localX", AnimProperty::LocalX}, {"localY", AnimProperty::LocalY},
                                    {"scaleX", AnimProperty::ScaleX}, {"scaleY", AnimProperty::ScaleY},
                                    {"scale", AnimProperty::Scale},   {"rotation", AnimProperty::Rotation},
                                    {"alpha", AnimProperty::Alpha}};

// Returns false in every case, so a reader can store the reason and leave in one statement.
bool fail(std::string& error, std::string why) {
  error = std::move(why);
  return false;
}

// A [time, value] pair; the value is checked by the caller.
bool isKey(const json& k) { return k.is_array() && k.size() == 2 && isFloatNumber(k[0]) && k[0].get<double>() >= 0; }

// Finds a sprite key's picture: false when there is none.
using SpriteLookup = std::function<bool(const std::string& path, SpritePtr& sprite)>;

// Stops at the first fault, which can leave the clip half filled; readClips then drops it. Unknown
// members of a clip are ignored, but an unknown name inside "curves" is refused.
bool readClip(const json& j, AnimationClip& clip, std::string& error, const SpriteLookup& lookup) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    return fail(error, "a clip needs a \"name\" string");
  clip.name = j["name"].get<std::string>();
  const std::string where = "clip \"" + clip.name + "\": ";
  // Latest key time over sprites and curves together: sprite keys at 0 and 0.3 with a curve ending
  // at 0.6 give 0.6.
  float lastKey = 0;
  if (j.contains("sprites")) {
    if (!j["sprites"].is_array()) return fail(error, where + "\"sprites\" must be a list of [time, path]");
    for (const json& k : j["sprites"]) {
      if (!isKey(k) || !k[1].is_string()) return fail(error, where + "a sprite key must be [time, path]");
      const std::string path = k[1].get<std::string>();
      SpritePtr sprite;
      if (!lookup(path, sprite)) return fail(error, where + "no sprite \"" + path + "\"");
      clip.sprites.push_back({k[0].get<float>(), std::move(sprite)});
      lastKey = std::max(lastKey, clip.sprites.back().time);
    }
  }
  if (j.contains("curves")) {
    if (!j["curves"].is_object()) return fail(error, where + "\"curves\" must map property names to keys");
    // nlohmann::json keeps object members sorted by name, so "scale" comes before "scaleX" and
    // "scaleY" whatever the text's order. Animator applies tracks in this order, so a single-axis
    // curve overrides its axis of "scale".
    for (const auto& [name, keys] : j["curves"].items()) {
      auto property = animPropertyNamed(name);
      if (!property) return fail(error, where + "unknown property \"" + name + "\"");
      // An empty curve is refused, so a parsed track has at least one key; an empty "sprites" list
      // passes and means no sprite track.
      if (!keys.is_array() || keys.empty()) return fail(error, where + "\"" + name + "\" needs a list of keys");
      FloatTrack track;
      track.property = *property;
      for (const json& k : keys) {
        if (!isKey(k) || !isFloatNumber(k[1]))
          return fail(error, where + "a key of \"" + name + "\" must be [time, number], each fitting a float");
        track.keys.push_back({k[0].get<float>(), k[1].get<float>()});
        lastKey = std::max(lastKey, track.keys.back().time);
      }
      // Keys may be written in any order. The stable sort keeps equal times in written order,
      // which allows a jump: with [0.5, 1] then [0.5, 3], the value runs up to 1 and is 3 from 0.5
      // on.
      std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
      clip.tracks.push_back(std::move(track));
    }
  }
  std::stable_sort(clip.sprites.begin(), clip.sprites.end(), [](auto& a, auto& b) { return a.time < b.time; });
  // An explicit "length" replaces this: a shorter one cuts the clip off, a longer one holds the
  // last values until the end.
  clip.length = lastKey;
  if (j.contains("length")) {
    if (!isFloatNumber(j["length"]) || j["length"].get<double>() < 0)
      return fail(error, where + "\"length\" must be a number of seconds");
    clip.length = j["length"].get<float>();
  }
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return fail(error, where + "\"loop\" must be true or false");
    clip.loop = j["loop"].get<bool>();
  }
  return true;
}
}  // namespace

std::optional<AnimProperty> animPropertyNamed(const std::string& name) {
  for (const Property& p : kProperties)
    if (name == p.name) return p.property;
  return std::nullopt;
}

float FloatTrack::sample(float t) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than t. For keys [0, 1] and [0.3, 1.2], t = 0.15 gives f =
  // 0.5 and the value 1.1.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  // Here a.time <= t < b.time, so the division below never meets a zero step, even when keys share
  // a time.
  const Key& a = *(next - 1);
  const Key& b = *next;
  // In doubles: the step between two keys of opposite far ends overflows a float.
  const double f = (static_cast<double>(t) - a.time) / (static_cast<double>(b.time) - a.time);
  return static_cast<float>(a.value + (static_cast<double>(b.value) - a.value) * f);
}

SpritePtr AnimationClip::spriteAt(float t) const {
  // The key before the first later one is in force: with keys at 0 and 0.3, a time of 0.3 already
  // shows the second sprite.
  auto next =
      std::upper_bound(sprites.begin(), sprites.end(), t, [](float x, const SpriteKey& k) { return x < k.time; });
  return next == sprites.begin() ? nullptr : (next - 1)->sprite;
}

namespace {
std::optional<std::vector<AnimationClip>> readClips(const std::string& text, std::string& error,
                                                    const SpriteLookup& lookup) {
  json j;
  try {
    j = parseBoundedJson(text);
  } catch (const std::exception& e) {
    error = std::string("the clips are not valid JSON: ") + e.what();
    return std::nullopt;
  }
  if (!j.is_array()) {
    error = "the clips must be a JSON list";
    return std::nullopt;
  }
  std::vector<AnimationClip> clips;
  for (const json& c : j) {
    AnimationClip clip;
    if (!readClip(c, clip, error, lookup)) return std::nullopt;
    // Names must differ because Animator::findClip returns the first match, so a second clip of
    // that name could not be played.
    const auto same = [&clip](const AnimationClip& other) { return other.name == clip.name; };
    if (std::any_of(clips.begin(), clips.end(), same)) {
      error = "two clips are named \"" + clip.name + "\"";
      return std::nullopt;
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}
}  // namespace

std::optional<std::vector<AnimationClip>> parseAnimationClips(const std::string& text, Resources& resources,
                                                              std::string& error) {
  return readClips(text, error, [&resources](const std::string& path, SpritePtr& sprite) {
    // Asking first turns a missing picture into a reading error that names the clip and the path.
    if (!resources.hasSprite(path)) return false;
    sprite = resources.sprite(path);
    return true;
  });
}

// Paths are added as they are met, repeats included, so `sprites` may hold some even when a reason
// is returned.
std::optional<std::string> checkAnimationClips(const std::string& text, std::vector<std::string>& sprites) {
  std::string error;
  // Only the form is checked here; the caller checks that the named pictures exist.
  const auto clips = readClips(text, error, [&sprites](const std::string& path, SpritePtr&) {
    sprites.push_back(path);
    return true;
  });
  if (!clips) return "bad clips: " + error;
  return std::nullopt;
}

}  // namespace eng

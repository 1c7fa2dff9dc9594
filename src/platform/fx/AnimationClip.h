#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Value.h"

namespace eng {

class Resources;

// What a float track of an animation drives on its object.
enum class AnimProperty {
  LocalX,
  LocalY,  // local position; a UI rectangle's anchored position (canvas units)
  ScaleX,
  ScaleY,
  Scale,     // local scale; Scale sets x and y alike
  Rotation,  // degrees about z
  Alpha      // the object's Graphic colour alpha, 0..1
};
// The property of a scene-data name ("localX", "scale", ...), if there is one.
std::optional<AnimProperty> animPropertyNamed(const std::string& name);

// Keys with linear interpolation; before the first and after the last key the value holds.
struct FloatTrack {
  struct Key {
    float time, value;  // seconds, property units
  };
  AnimProperty property = AnimProperty::LocalX;
  std::vector<Key> keys;  // by time
  float sample(float t) const;
};

// A named animation: a sprite track (each key's sprite holds until the next key) and float tracks.
struct AnimationClip {
  struct SpriteKey {
    float time;  // seconds
    SpritePtr sprite;
  };
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<SpriteKey> sprites;  // by time
  std::vector<FloatTrack> tracks;
  // The sprite showing at t; null before the first key or without a sprite track.
  SpritePtr spriteAt(float t) const;
};

// Reads clips from JSON text: an array of
//   {"name": "Flicker", "length": 0.6, "loop": true,
//    "sprites": [[0, "Sandbox/Flame/2"], [0.3, "Sandbox/Flame/3"]],
//    "curves": {"scale": [[0, 1], [0.3, 1.2], [0.6, 1]], "alpha": [[0, 1], [0.6, 0.4]]}}
// "length" defaults to the last key's time, "loop" to false; sprites are paths in `resources`.
// Nullopt on bad data, with the reason in `error`.
std::optional<std::vector<AnimationClip>> parseAnimationClips(const std::string& json, Resources& resources,
                                                              std::string& error);
// The same reading without loading anything, for the check of scene files: the reason the clips
// are refused, or nothing; adds the sprite paths they name.
std::optional<std::string> checkAnimationClips(const std::string& json, std::vector<std::string>& sprites);

}  // namespace eng

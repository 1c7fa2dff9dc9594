#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class GameObject;
class Component;
class Sprite;
class AudioClip;
class Font;
class EventList;

// A template file by resource path, instantiated on demand ("Prefabs/Music").
struct PrefabRef {
  std::string path;
  bool empty() const { return path.empty(); }
};

using SpritePtr = std::shared_ptr<Sprite>;
using ClipPtr = std::shared_ptr<AudioClip>;
using FontPtr = std::shared_ptr<Font>;

// Argument of a named operation: none, bool, int, float, text, object or component.
using Arg = std::variant<std::monostate, bool, int, float, std::string, GameObject*, Component*>;

enum class ArgKind { None, Bool, Int, Float, String, Object, Component };

// A value read from scene data for one behaviour field.
using FieldValue = std::variant<bool, long long, double, std::string, Vec2, Vec3, Color, SpritePtr, ClipPtr, FontPtr,
                                PrefabRef, GameObject*, Component*, std::vector<std::string>, std::vector<long long>,
                                std::vector<double>, std::vector<GameObject*>, std::vector<Component*>,
                                std::vector<SpritePtr>, std::vector<ClipPtr>, std::shared_ptr<EventList>>;

enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Color,
  Enum,
  Sprite,
  Clip,
  Font,
  Prefab,
  Object,
  Component,
  StringList,
  IntList,
  FloatList,
  ObjectList,
  ComponentList,
  SpriteList,
  ClipList,
  Events
};

}  // namespace eng

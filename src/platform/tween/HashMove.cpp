/*
 * Turns a loosely typed map of settings into a checked HashMove. Each entry is matched by its key
 * and by the type it holds; a bad one is logged and leaves the default in place, so the other
 * settings still count. Only the axis is compulsory, and read decides on it after the loop, from
 * the number of usable axis entries.
 */
#include "platform/tween/HashMove.h"

#include "platform/core/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace eng {

namespace {
// Leaves out untouched on failure, so the caller's default survives.
bool number(const Arg& a, float& out) {
  if (auto* f = std::get_if<float>(&a)) out = *f;
  else if (auto* i = std::get_if<int>(&a)) out = static_cast<float>(*i);
  else return false;
  return true;
}

void badValue(const std::string& key, const char* wanted) {
  Log::error("MoveByHash: \"" + key + "\" needs " + wanted + "; ignored");
}
}  // namespace

std::optional<HashMove> HashMove::read(const Hash& hash) {
  HashMove m;
  int axes = 0;
  for (const auto& [key, value] : hash) {
    if (key == "x" || key == "y") {
      if (!number(value, m.to)) {
        badValue(key, "a number");
        // Skips the count as well, so a hash whose only axis holds the wrong type yields nullopt.
        continue;
      }
      m.alongX = key == "x";
      ++axes;
    } else if (key == "islocal") {
      if (auto* b = std::get_if<bool>(&value)) m.local = *b;
      else badValue(key, "a bool");
    } else if (key == "time") {
      if (!number(value, m.seconds)) badValue(key, "a number");
    } else if (key == "delay") {
      if (!number(value, m.delay)) badValue(key, "a number");
    } else if (key == "easetype") {
      auto* name = std::get_if<std::string>(&value);
      if (!name) badValue(key, "a name");
      else if (!easeFromName(*name, m.ease)) Log::error("MoveByHash: unknown easetype \"" + *name + "\"; linear used");
    } else if (key == "oncomplete") {
      if (auto* name = std::get_if<std::string>(&value)) m.onComplete = *name;
      else badValue(key, "an operation name");
    } else if (key == "oncompletetarget") {
      // A component stands for its game object. A null Component* is reported as a bad value,
      // while a null GameObject* is taken and leaves the target null.
      if (auto* go = std::get_if<GameObject*>(&value)) m.onCompleteTarget = *go;
      else if (auto* c = std::get_if<Component*>(&value); c && *c) m.onCompleteTarget = &(*c)->gameObject();
      else badValue(key, "a scene object");
    } else if (key == "oncompleteparams") {
      m.onCompleteParams = value;
    } else {
      Log::error("MoveByHash: unknown key \"" + key + "\"; ignored");
    }
  }
  if (axes != 1) {
    Log::error("MoveByHash: give exactly one of \"x\" and \"y\"");
    return std::nullopt;
  }
  return m;
}

}  // namespace eng

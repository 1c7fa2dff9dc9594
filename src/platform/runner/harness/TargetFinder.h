#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/runner/harness/Script.h"

namespace eng {

class World;
class GameObject;
class Transform;
struct View;

// Finds the objects that script steps name and maps targets to screen pixels (y up from the
// bottom edge), the way the pointer would reach them.
class TargetFinder {
 public:
  explicit TargetFinder(World& world) : world_(world) {}

  // Full slash path from the object's root ("Canvas/Menu/Steak").
  static std::string pathOf(const GameObject& go);
  // Objects whose path ends with the names of `suffix` ("Menu/Steak" or "Steak"), in scene order.
  std::vector<GameObject*> matches(const std::string& suffix, bool includeInactive) const;
  // The one active object the name or suffix denotes; null with `error` set if none or several.
  GameObject* findActive(const std::string& suffix, std::string& error) const;
  // As findActive, but an inactive object is found too when no active one matches.
  GameObject* findAny(const std::string& suffix, std::string& error) const;

  // Where the pointer reaches a target: the centre of an object's rectangle (its world position
  // if it has none), or a canvas point through the root canvas.
  std::optional<Vec2> screenPoint(const ScriptTarget& target, std::string& error) const;
  static Vec2 screenPointOf(const GameObject& go);
  // On-screen width of an object's rectangle in pixels; a finger's width for objects without one.
  float screenWidthOf(const GameObject& go) const;
  // A child's fingertip on screen, in pixels (72 canvas units).
  float fingerWidth() const;
  std::optional<Vec2> canvasToScreen(Vec2 canvasPoint, std::string& error) const;
  // The other way: a screen point (pixels, y up) as a canvas point of the active root canvas.
  std::optional<Vec2> screenToCanvas(Vec2 screen) const;

 private:
  // The first active root with a canvas, fitted to the view; null when there is none.
  Transform* rootCanvas(const View& view) const;

  World& world_;
};

}  // namespace eng

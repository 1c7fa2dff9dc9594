/*
 * Resolves the object names and canvas points in script targets to live objects and screen pixels.
 * A slash-separated suffix is split into names and compared with each visited object's own name
 * and its ancestors' names during a walk from the world's roots; the single-object lookups then
 * insist on exactly one match and otherwise fill `error`. Positions go from local or canvas space
 * to world space through the transform, then to pixels through the current View. Nothing is
 * cached, so each call reads the world as it stands at that moment.
 */
#include "platform/runner/harness/TargetFinder.h"

#include <functional>

#include "platform/core/ShortText.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace eng {

namespace {

// The result has at least one entry: "Menu/Steak" gives "Menu" and "Steak", while an empty path or
// a trailing slash gives an empty last name. The `<=` is what lets that empty last part through.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Compares from the last name upwards, one ancestor a name, so "Menu/Steak" needs a parent called
// exactly "Menu". Running out of ancestors before names is no match.
bool endsWith(const GameObject& go, const std::vector<std::string>& names) {
  const Transform* t = &go.transform();
  for (auto it = names.rbegin(); it != names.rend(); ++it, t = t->parent())
    if (!t || t->gameObject().name() != *it) return false;
  return true;
}

std::string listPaths(const std::vector<GameObject*>& found) {
  std::string out;
  for (GameObject* g : found) out += (out.empty() ? "" : ", ") + TargetFinder::pathOf(*g);
  return out;
}

// The centre is taken in local space and then transformed, so it holds for a rectangle that
// doesn't start at its origin: x 0 and width 100 give local x 50.
Vec2 rectCentreWorld(const GameObject& go) {
  const Transform& t = go.transform();
  if (!t.isRect()) return t.position().xy();
  const Rect r = t.localRect();
  return t.TransformPoint({r.x + r.w / 2, r.y + r.h / 2});
}

constexpr float kFingerWorldWidth = 1.f;  // 72 canvas units

}  // namespace

std::string TargetFinder::pathOf(const GameObject& go) {
  std::string path = go.name();
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

std::vector<GameObject*> TargetFinder::matches(const std::string& suffix, bool includeInactive) const {
  const std::vector<std::string> names = splitPath(suffix);
  std::vector<GameObject*> found;
  std::function<void(Transform&)> visit = [&](Transform& t) {
    GameObject& go = t.gameObject();
    // Returning here drops the whole subtree, so children of an object being destroyed are left
    // out even when inactive ones are wanted.
    if (go.isDestroying() || (!includeInactive && !go.activeInHierarchy())) return;
    if (endsWith(go, names)) found.push_back(&go);
    for (Transform* ch : t.children()) visit(*ch);
  };
  for (Transform* r : world_.roots()) visit(*r);
  return found;
}

GameObject* TargetFinder::findActive(const std::string& suffix, std::string& error) const {
  const std::vector<GameObject*> found = matches(suffix, false);
  if (found.size() == 1) return found[0];
  error = found.empty() ? "no active object '" + shortText(suffix) + "'"
                        : "'" + shortText(suffix) + "' is ambiguous: " + std::to_string(found.size()) +
                              " active objects match (" + listPaths(found) + ")";
  return nullptr;
}

GameObject* TargetFinder::findAny(const std::string& suffix, std::string& error) const {
  // Any active match settles the search, so several active ones fail as ambiguous here and
  // inactive namesakes don't count. Past this line no active object matches, so the wider search
  // can only return inactive ones.
  if (!matches(suffix, false).empty()) return findActive(suffix, error);
  const std::vector<GameObject*> found = matches(suffix, true);
  if (found.size() == 1) return found[0];
  error = found.empty() ? "no object '" + shortText(suffix) + "'"
                        : "'" + shortText(suffix) + "' is ambiguous: " + std::to_string(found.size()) +
                              " inactive objects match (" + listPaths(found) + ")";
  return nullptr;
}

std::optional<Vec2> TargetFinder::screenPoint(const ScriptTarget& target, std::string& error) const {
  if (target.isPoint()) return canvasToScreen(target.point, error);
  GameObject* go = findActive(target.object, error);
  if (!go) return std::nullopt;
  return screenPointOf(*go);
}

Vec2 TargetFinder::screenPointOf(const GameObject& go) {
  const Vec2 w = rectCentreWorld(go);
  return View::current(go.world()).WorldToScreenPoint({w.x, w.y, go.transform().position().z});
}

namespace {
float pixelsPerWorldUnit(const World& world) { return View::current(world).pixelsPerUnit(); }
}  // namespace

float TargetFinder::fingerWidth() const { return kFingerWorldWidth * pixelsPerWorldUnit(world_); }

float TargetFinder::screenWidthOf(const GameObject& go) const {
  const Transform& t = go.transform();
  if (!t.isRect()) return fingerWidth();
  // The length of the transformed unit x vector is the scale along the rectangle's width, parents
  // included, and rotation doesn't shrink it. A width of 144 at scale 1/72 is 2 world units, or
  // 200 pixels at 100 pixels a unit.
  return t.rectSize().x * t.localToWorld().applyVector({1, 0}).length() * pixelsPerWorldUnit(world_);
}

// Only roots are examined, so a canvas nested under another object isn't found, and banner strips
// are passed over. Though const, this changes the canvas it returns by fitting it.
Transform* TargetFinder::rootCanvas(const View& view) const {
  for (Transform* r : world_.roots()) {
    GameObject& go = r->gameObject();
    auto* canvas = go.GetComponent<Canvas>();
    if (!canvas || canvas->bannerStrip || !go.activeInHierarchy()) continue;
    canvas->fit(view);  // the renderer refits each frame; a point asked for before that frame must agree
    return r;
  }
  return nullptr;
}

std::optional<Vec2> TargetFinder::canvasToScreen(Vec2 canvasPoint, std::string& error) const {
  const View view = View::current(world_);
  if (Transform* r = rootCanvas(view)) {
    const Vec2 w = r->TransformPoint(canvasPoint);
    return view.WorldToScreenPoint({w.x, w.y, r->position().z});
  }
  error = "no active root canvas to place the canvas point " + ScriptTarget{"", canvasPoint}.describe();
  return std::nullopt;
}

std::optional<Vec2> TargetFinder::screenToCanvas(Vec2 screen) const {
  const View view = View::current(world_);
  Transform* r = rootCanvas(view);
  if (!r) return std::nullopt;
  // The depth handed over is the canvas's z relative to the camera, whereas canvasToScreen passes
  // a world z.
  const Vec3 w = view.ScreenToWorldPoint({screen.x, screen.y, r->position().z - view.cameraPosition.z});
  return r->InverseTransformPoint({w.x, w.y});
}

}  // namespace eng

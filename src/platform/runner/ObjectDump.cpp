/*
 * Reads an object's transform and components into a flat list of trace fields, changing nothing.
 * Fields that hold for every object come unconditionally, and the others are added only when the
 * object has the matching part, so a reader has to expect missing keys.
 */
#include "platform/runner/ObjectDump.h"

#include "platform/object/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/runner/TargetFinder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {
// Widens the components to double, the number type the fields here are given.
std::vector<double> list(Vec3 v) { return {v.x, v.y, v.z}; }
std::vector<double> list(Vec2 v) { return {v.x, v.y}; }
}  // namespace

std::vector<TraceField> dumpFields(const GameObject& go, const std::string& named) {
  const Transform& t = go.transform();
  std::vector<TraceField> f = {
      {"object", named},
      {"path", TargetFinder::pathOf(go)},
      {"active", go.activeInHierarchy()},
      {"position", list(t.position())},
  };
  if (t.isRect()) f.emplace_back("anchoredPosition", list(t.anchoredPosition()));
  f.emplace_back("scale", list(t.localScale()));
  f.emplace_back("rotation", static_cast<double>(t.localRotation()));
  if (const auto* g = go.GetComponent<Graphic>()) f.emplace_back("alpha", static_cast<double>(g->alpha()));
  // An Image may have no sprite set, so the pointer is tested before its path is read.
  if (const auto* img = go.GetComponent<Image>(); img && img->sprite) f.emplace_back("sprite", img->sprite->path());
  if (const auto* text = go.GetComponent<Text>()) f.emplace_back("text", text->text);
  return f;
}

}  // namespace eng

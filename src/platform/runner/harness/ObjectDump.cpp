/*
 * Takes a snapshot of one object for the trace: its path, active state and transform, plus what
 * its UI components add.
 */
#include "platform/runner/harness/ObjectDump.h"

#include "platform/object/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/runner/harness/TargetFinder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace eng {

DumpedObject dumpObject(const GameObject& go, const std::string& named) {
  const Transform& t = go.transform();
  DumpedObject d;
  d.object = named;
  d.path = TargetFinder::pathOf(go);
  d.active = go.activeInHierarchy();
  d.position = t.position();
  // This field and those below from components keep DumpedObject's initial value when the object
  // has no rect, Graphic, sprite or Text.
  if (t.isRect()) d.anchoredPosition = t.anchoredPosition();
  d.scale = t.localScale();
  d.rotation = t.localRotation();
  if (const auto* g = go.GetComponent<Graphic>()) d.alpha = g->alpha();
  if (const auto* img = go.GetComponent<Image>(); img && img->sprite) d.sprite = img->sprite->path();
  if (const auto* text = go.GetComponent<Text>()) d.text = text->text;
  return d;
}

}  // namespace eng

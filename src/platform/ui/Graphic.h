#pragma once
#include "platform/core/Math.h"
#include "platform/object/Component.h"
#include "platform/render/DrawList.h"

namespace eng {

// Something the renderer draws inside a UI rectangle; it can receive pointer events.
class Graphic : public Component {
  ENG_COMPONENT(Graphic)
 public:
  DrawRole drawRole() const override { return DrawRole::Graphic; }
  Color color;
  bool raycastTarget = true;
  // Drawn over the whole window, the bars beside the game's frame included (a dialog's dim); the
  // bars are drawn just before the first such graphic, so it darkens them too.
  bool coversWindow = false;

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  virtual void draw(DrawContext& ctx) const {}
  // Whether a point in this object's local units falls on the graphic.
  virtual bool hit(Vec2 local) const;
};

}  // namespace eng

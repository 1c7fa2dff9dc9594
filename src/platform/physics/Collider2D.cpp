#include "platform/physics/Collider2D.h"

#include "platform/object/TypeRegistration.h"
#include "platform/physics/Physics2D.h"

namespace eng {

ENG_TYPE(Collider2D, Component) {
  b.field("isTrigger", &Collider2D::isTrigger);
  b.field("offset", &Collider2D::offset);
}

namespace {
// A serial only orders colliders by creation, so one count for the whole process serves every engine.
std::uint64_t nextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

Collider2D::Collider2D() : serial_(nextSerial()) {}

Rigidbody2D* Collider2D::attachedRigidbody() const { return physics().attachedBody(*this); }

void Collider2D::OnEnable() { physics().add(*this); }

void Collider2D::OnDisable() { physics().remove(*this); }

void Collider2D::OnDestroyRequested() { physics().remove(*this); }

}  // namespace eng

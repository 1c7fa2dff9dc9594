#include "platform/physics/Collider2D.h"

#include "platform/object/TypeRegistration.h"
#include "platform/physics/Physics2D.h"

namespace eng {

ENG_TYPE(Collider2D, Component) {
  b.field("isTrigger", &Collider2D::isTrigger);
  b.field("offset", &Collider2D::offset);
}

Collider2D::Collider2D() {
  if (Physics2D* p = Physics2D::active()) serial_ = p->newSerial();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  Physics2D* p = Physics2D::active();
  return p ? p->attachedBody(*this) : nullptr;
}

void Collider2D::OnEnable() {
  if (Physics2D* p = Physics2D::active()) p->add(*this);
}

void Collider2D::OnDisable() {
  if (Physics2D* p = Physics2D::active()) p->remove(*this);
}

void Collider2D::OnDestroyRequested() {
  if (Physics2D* p = Physics2D::active()) p->remove(*this);
}

}  // namespace eng

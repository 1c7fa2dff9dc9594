/*
 * Lists the body with physics while it is enabled. Disabling and a destroy request both call
 * remove, which ignores a repeat.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/object/TypeRegistration.h"
#include "platform/physics/Physics2D.h"

namespace eng {

ENG_TYPE(Rigidbody2D, Component) { b.field("bodyType", &Rigidbody2D::bodyType, {"Dynamic", "Kinematic", "Static"}); }

void Rigidbody2D::OnEnable() { physics().add(*this); }

void Rigidbody2D::OnDisable() { physics().remove(*this); }

void Rigidbody2D::OnDestroyRequested() { physics().remove(*this); }

}  // namespace eng

/*
 * Moves a picture through three states: at rest, held and placed. A press lifts it and gives it a
 * rigid body, a drag follows the pointer, and meeting the target while held places it at once,
 * without waiting for the release. A placed picture ignores presses until ResetPicture clears the
 * flag.
 */
#include "sandbox/SandboxPicture.h"

#include "platform/input/PointerEvent.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace sandbox {

using namespace eng;

ENG_TYPE(SandboxPicture, Behaviour) {
  b.field("targetName", &SandboxPicture::targetName);
  b.field("sceneManager", &SandboxPicture::sceneManager);
  b.field("liftScale", &SandboxPicture::liftScale);
  b.op("ResetPicture", &SandboxPicture::ResetPicture);
}

void SandboxPicture::Awake() {
  // Both are read once here, and each later return uses them, so the layout position must be right
  // by now.
  home_ = transform().anchoredPosition();
  homeSibling_ = transform().GetSiblingIndex();
}

void SandboxPicture::OnPointerDown(PointerEvent&) {
  if (placed_) return;
  held_ = true;
  // A glide home may still be running from the last release and would pull against the drag.
  tweens().Kill(transform());
  transform().setLocalScale({liftScale, liftScale, 1});
  transform().SetAsLastSibling();  // drawn above everything it passes over
  body_ = gameObject().AddComponent<Rigidbody2D>();
}

void SandboxPicture::OnDrag(PointerEvent& e) {
  if (!held_) return;
  const Vec3 world = View::current(this->world()).ScreenToWorldPoint({e.position.x, e.position.y, 100});
  transform().setPosition({world.x, world.y, transform().position().z});
}

void SandboxPicture::OnPointerUp(PointerEvent&) {
  // Runs before the test because the body must go in either case. After a hit `held_` is already
  // false, so the glide home is skipped and the picture stays with the target's handler.
  dropBody();
  if (!held_) return;
  held_ = false;
  transform().SetSiblingIndex(homeSibling_);
  TweenManager& tw = tweens();
  tw.AnchorMove(transform(), home_, 0.35f).SetEase(Ease::OutBack);
  tw.Scale(transform(), 1.f, 0.2f);
}

void SandboxPicture::OnTriggerEnter2D(Collider2D& other) {
  if (!held_ || other.name() != targetName) return;
  // Both flags change before the message goes out, so further contacts or drags in the same press
  // do nothing.
  held_ = false;
  placed_ = true;
  dropBody();
  transform().SetSiblingIndex(homeSibling_);
  if (GameObject* sm = sceneManager.get()) sm->SendMessage("PictureDropped", &gameObject());
}

void SandboxPicture::dropBody() {
  if (Rigidbody2D* b = body_.get()) world().Destroy(b);
  // Cleared at once, so a second call, such as the release after a hit, finds nothing to destroy.
  body_ = nullptr;
}

void SandboxPicture::ResetPicture() {
  dropBody();
  held_ = placed_ = false;
  TweenManager& tw = tweens();
  tw.Kill(transform());
  tw.AnchorMove(transform(), home_, 0.5f).SetEase(Ease::OutBack);
  tw.Scale(transform(), 1.f, 0.3f);
}

}  // namespace sandbox

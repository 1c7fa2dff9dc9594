#pragma once
#include <string>

#include "platform/object/Behaviour.h"

namespace eng {
class Rigidbody2D;
}

namespace sandbox {

// A picture the finger lifts, drags and drops. Over the object named `targetName` it tells
// `sceneManager` ("PictureDropped"); dropped anywhere else it glides home.
class SandboxPicture : public eng::Behaviour {
  ENG_COMPONENT(SandboxPicture)
 public:
  std::string targetName = "Target";
  eng::Ref<eng::GameObject> sceneManager;
  float liftScale = 1.12f;  // scale while held

  void Awake() override;
  unsigned pointerHandlers() const override { return eng::kPointerDown | eng::kPointerDrag | eng::kPointerUp; }
  void OnPointerDown(eng::PointerEvent& e) override;
  void OnDrag(eng::PointerEvent& e) override;
  void OnPointerUp(eng::PointerEvent& e) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  // Back home, ready to be dragged again.
  void ResetPicture();
  bool placed() const { return placed_; }

 private:
  void dropBody();
  eng::Vec2 home_;
  int homeSibling_ = 0;
  bool held_ = false, placed_ = false;
  eng::Ref<eng::Rigidbody2D> body_;
};

}  // namespace sandbox

#pragma once
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"

namespace eng {
class AudioSource;
class Image;
class ParticleSystem;
class Text;
}  // namespace eng

namespace sandbox {

class SandboxPicture;

// The sandbox's director, on "SceneManager": a sun that rises and bobs, a flickering flame, and
// the party when the picture lands on its target; the button starts again.
class SandboxScene : public eng::Behaviour {
  ENG_COMPONENT(SandboxScene)
 public:
  eng::Ref<SandboxPicture> picture;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> sun;
  eng::Ref<eng::Image> flame;
  std::vector<eng::SpritePtr> flameFrames;
  eng::Ref<eng::ParticleSystem> sparks;
  eng::Ref<eng::AudioSource> sfx;
  eng::ClipPtr popClip, successClip, clickClip, sizzleClip;
  eng::Ref<eng::Text> message;
  std::string idleText = "Drag the steak onto the grill!";
  std::string doneText = "Yum!";
  eng::Color grilledColor{0.72f, 0.45f, 0.32f, 1};
  eng::Vec2 landingOffset{0, 70};  // where the picture rests, from the target's centre

  void Start() override;
  void PictureDropped(eng::GameObject* pictureObject);
  void AgainClicked();

 private:
  void riseSun();
  void say(const std::string& text);
};

}  // namespace sandbox

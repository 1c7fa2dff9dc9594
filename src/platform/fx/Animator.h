#pragma once
#include <string>
#include <vector>

#include "platform/fx/AnimationClip.h"
#include "platform/object/Component.h"

namespace eng {

// Plays animation clips on its object: a sprite track on the object's Image and float tracks on
// its transform and Graphic alpha (see AnimProperty). Scene data authors the clips in `clipsJson`,
// a string holding the JSON list that parseAnimationClips reads (read once, when the object is
// loaded; bad data logs one error naming the object and leaves no clips). Code may add clips too.
// Time is scaled game time times `speed`. Disabling the animator freezes the pose; enabling it
// again continues where it stopped.
class Animator : public Component {
  ENG_COMPONENT(Animator)
 public:
  std::string clipsJson;
  std::string defaultClip;  // played when first enabled, if no clip is playing yet
  float speed = 1;          // playback rate, at least 0

  // Starts the named clip from its beginning and shows its first pose at once.
  void Play(const std::string& clip);
  // Holds the current pose.
  void Stop() { playing_ = false; }
  // Shows the current clip's last pose at once and holds it (a calm start skips the motion).
  void Finish();
  // Replaces the clips with those of the JSON text and stops; false, with one logged error (the
  // clips stay as they were), on bad data.
  bool loadClips(const std::string& json);
  void addClip(AnimationClip clip);
  const AnimationClip* findClip(const std::string& name) const;

  // Name of the clip last played; empty before any.
  const std::string& currentClip() const;
  // Seconds into the current clip (wrapped for a loop).
  float time() const { return time_; }
  // A clip is advancing: true until a clip that does not loop reaches its end or Stop is called.
  bool isPlaying() const { return playing_; }

  void OnLoaded() override;
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void applyPose();

  std::vector<AnimationClip> clips_;
  int current_ = -1;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace eng

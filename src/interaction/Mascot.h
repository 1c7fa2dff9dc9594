#pragma once
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class Item;
class RestReminder;

namespace eng {
class Image;
}

// A character who cooks along: the grill chef of the splash and the menu, small at the side of a
// station, and the party's guests at the final table. Each frame it takes a pose from what the
// scene shows: it cheers for 2 s (arms up, a little jump and the dish's praise clip) when
// `nextButton` comes, licks its lips while `yumWhile` shows (the grill's bar), watches while the
// hand `hint` shows, while `watchWhile` shows (the hammer at work) or while the child holds one of
// the scene's items (leaning in toward what it watches, up to `leanDegrees`), and else rests,
// breathing. Under calm motion it neither breathes, hops nor jumps: only its face and arms change. A guest cheers once
// `cheerAfter` seconds after the start, as the dish arrives (with `startSound` if set). A tap hops it and winks with
// `tapSound`, or, with `tapCheers`, cheers with it. It reads the scene and never changes it. The praise clip is the one
// whose entry of `dishes` is the chosen dish (the stored "Item"), else the first. While the rest reminder's picture
// shows, it yawns, arms up in a stretch, whatever else the scene shows. Times are seconds of scaled game time, heights
// canvas units.
class Mascot : public eng::Behaviour {
  ENG_COMPONENT(Mascot)
 public:
  enum class Pose { Idle, Watch, Cheer, Yum, Wink, Yawn };
  static constexpr float kCheerSeconds = 2, kWinkSeconds = 0.6f, kHopSeconds = 0.35f;

  eng::Ref<eng::GameObject> figure;  // moved by the breath and the hops; the root stays put
  eng::Ref<eng::Image> face, arms;
  eng::SpritePtr faceIdle, faceWatch, faceCheer, faceYum, faceWink, faceYawn;
  eng::SpritePtr armsDown, armsUp;
  eng::Ref<eng::GameObject> hint, nextButton, yumWhile, watchWhile;  // each optional
  std::vector<std::string> dishes;
  std::vector<eng::ClipPtr> praiseSounds;  // entry i for dishes[i]
  eng::ClipPtr tapSound;
  bool tapCheers = false;
  float cheerAfter = -1;  // negative: no cheer of its own at the start
  eng::ClipPtr startSound;
  float hopHeight = 14;
  float leanDegrees = 7;

  void Start() override;
  void Update(float dt) override;
  unsigned pointerHandlers() const override { return eng::kPointerDown; }
  void OnPointerDown(eng::PointerEvent& ev) override;

  Pose pose() const { return pose_; }
  // Degrees the figure leans now, positive to its left.
  float lean() const { return lean_; }
  // The praise clip for the chosen dish; null when there is none.
  eng::ClipPtr praiseSound() const;

 private:
  void cheer(const eng::ClipPtr& sound);
  void show(Pose pose);
  void hop(float height);
  static bool shown(const eng::Ref<eng::GameObject>& go);
  // The scene's item in the child's hand, if any.
  const Item* heldItem() const;
  // What the figure leans toward now: the held item, else what `watchWhile` shows; null for none.
  const eng::GameObject* watched() const;
  bool calm() const;

  Pose pose_ = Pose::Idle;
  float cheerLeft_ = 0, winkLeft_ = 0;
  bool nextWasShown_ = false;
  float sinceStart_ = 0;
  bool startCheered_ = false;
  float restY_ = 0;  // the figure's local y between hops
  bool hopping_ = false;
  float lean_ = 0;
  std::vector<eng::Ref<Item>> items_;  // the scene's items, found at the start
  eng::Ref<RestReminder> reminder_;    // the kept rest reminder, if there is one
};

/*
 * Builds the tween sequences that season a dish and finds which Item stands for an entry in a
 * station's order of use. shake and pour only set the item up and queue the steps; the particles,
 * the callbacks and the way home run later, as the sequence plays. For that reason the queued
 * callbacks hold references to the item and its particles and test them when they run. turnOf and
 * itemAt both go through itemOf, so they agree on which Item an entry carries.
 */
#include "stations/Seasoning.h"

#include "interaction/Item.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

using eng::Vec2;
using eng::Vec3;

namespace Seasoning {

namespace {
constexpr float kLandSeconds = 0.35f, kTiltPause = 0.1f, kShakerAngle = 123, kShakerTurnSeconds = 0.45f;
const Vec2 kShakeOffset{-36, -23};
constexpr float kShakeLeg = 0.285f;
constexpr int kShakeLoops = 2;
// Both sprinkle times count from the start of the shaking and are legs of it: one of 0.285 s, then
// three, 3 x 0.285 = 0.855 s. A change to kShakeLeg has to be carried over here by hand.
constexpr float kFirstSprinkle = 0.285f, kSecondSprinkle = 0.855f, kLayerFadeSeconds = 0.55f;
constexpr float kPourAngle = 134, kPourTiltSeconds = 0.65f, kGrowDelay = 0.9f, kGrowSeconds = 3.5f;

eng::Ref<eng::ParticleSystem> particlesOf(Item& item) {
  return item.gameObject().GetComponentInChildren<eng::ParticleSystem>();
}

// The particles, then what the station adds (its sound).
std::function<void()> withParticles(Item& item, std::function<void()> then) {
  return [particles = particlesOf(item), then = std::move(then)] {
    if (eng::ParticleSystem* p = particles.get()) p->Play();
    if (then) then();
  };
}

// Later finds replace earlier ones, and a child's descendants come after the child: if A and its
// child B have Items and A's next sibling C has none, the result is B. An Item on t itself is not
// looked at.
Item* lastItemBelow(eng::Transform& t) {
  Item* last = nullptr;
  for (eng::Transform* child : t.children()) {
    if (Item* own = child->gameObject().GetComponent<Item>()) last = own;
    if (Item* deeper = lastItemBelow(*child)) last = deeper;
  }
  return last;
}
}  // namespace

void shake(eng::Component& station, Item& shaker, eng::Transform& dish, Vec2 landing, eng::Graphic* layer,
           std::function<void()> sprinkled, std::function<void()> done) {
  eng::Transform& t = shaker.transform();
  t.SetParent(&dish, true);
  // Read after the change of parent, since both moves below need it in the dish's space.
  const float z = t.localPosition().z;
  const Vec2 low = landing + kShakeOffset;
  const std::function<void()> sprinkle = withParticles(shaker, std::move(sprinkled));
  // The shaking starts once the shaker has landed, paused and tilted; the layer fades in from the
  // second sprinkle, and the shaker goes home when it is in.
  const float shakeAt = kLandSeconds + kTiltPause + kShakerTurnSeconds;
  // Inserted steps are timed from the start of the sequence, here 0.35 + 0.1 + 0.45 = 0.9 s before
  // the shaking, so a step appended ahead of it must join that sum too.
  const float fadeAt = shakeAt + kSecondSprinkle, doneAt = fadeAt + kLayerFadeSeconds;
  eng::TweenManager& tw = station.tweens();
  eng::Sequence& seq = tw.CreateSequence(&station);
  seq.Append(tw.LocalMove(t, {landing.x, landing.y, z}, kLandSeconds))
      .AppendInterval(kTiltPause)
      .Append(tw.RotateZ(t, kShakerAngle, kShakerTurnSeconds))
      .Append(tw.LocalMove(t, {low.x, low.y, z}, kShakeLeg).SetLoops(kShakeLoops, eng::LoopType::PingPong))
      .InsertCallback(shakeAt + kFirstSprinkle, sprinkle)
      .InsertCallback(fadeAt, sprinkle);
  if (layer) seq.Insert(fadeAt, tw.Alpha(*layer, 1, kLayerFadeSeconds));
  seq.InsertCallback(doneAt, [home = eng::Ref<Item>(&shaker), done = std::move(done)] {
    if (Item* s = home.get()) s->Reset();
    if (done) done();
  });
}

void pour(eng::Component& station, Item& bottle, eng::Transform& dish, Vec2 pourAt, eng::Transform* growing,
          float secondHomeAfter, std::function<void()> pouring, std::function<void()> done) {
  eng::Transform& t = bottle.transform();
  t.SetParent(&dish, true);
  t.setLocalPosition({pourAt.x, pourAt.y, 0});
  const eng::Ref<Item> home = &bottle;
  const auto goHome = [home] {
    if (Item* b = home.get()) b->Reset();
  };
  eng::TweenManager& tw = station.tweens();
  eng::Sequence& seq = tw.CreateSequence(&station);
  seq.Append(tw.RotateZ(t, kPourAngle, kPourTiltSeconds))
      .AppendCallback(withParticles(bottle, std::move(pouring)))
      .AppendInterval(kGrowDelay);
  // Without growing the same 3.5 s pass, so the bottle goes home at 0.65 + 0.9 + 3.5 = 5.05 s
  // either way; with a secondHomeAfter of 0.6, done runs at 5.65 s.
  if (growing) seq.Append(tw.Scale(*growing, Vec3{1, 1, 1}, kGrowSeconds));
  else seq.AppendInterval(kGrowSeconds);
  seq.AppendCallback(goHome).AppendInterval(secondHomeAfter).AppendCallback([goHome, done = std::move(done)] {
    goHome();
    if (done) done();
  });
}

Item* itemOf(eng::GameObject& go) {
  if (Item* own = go.GetComponent<Item>()) return own;
  return lastItemBelow(go.transform());
}

// Compares addresses, and the first matching entry wins.
int turnOf(const std::vector<eng::Ref<eng::GameObject>>& order, const Item& item) {
  for (int i = 0; i < static_cast<int>(order.size()); ++i)
    if (itemAt(order, i) == &item) return i;
  return -1;
}

Item* itemAt(const std::vector<eng::Ref<eng::GameObject>>& order, int turn) {
  if (turn < 0 || turn >= static_cast<int>(order.size())) return nullptr;
  eng::GameObject* go = order[turn].get();
  return go ? itemOf(*go) : nullptr;
}

}  // namespace Seasoning

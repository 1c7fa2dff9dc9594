/*
 * Judges whether a scene has stalled by sampling a hash of the visible hierarchy and the list of
 * touchable points. Hashes already met in this scene are kept in a set, so only an unmet one
 * resets the quiet timer, while a touchable point resets the other. A change of scene name clears
 * the set and restarts both timers.
 */
#include "platform/runner/harness/SceneWatch.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/Engine.h"
#include "platform/object/World.h"
#include "platform/runner/harness/MonkeyTargets.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {

constexpr int kFadeSteps = 8;  // fades count as new only at this many levels

// The result depends on order, so the same values mixed in another sequence give another hash.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ULL + (h << 6) + (h >> 2); }

void hashObject(const Transform& t, std::uint64_t& h) {
  const GameObject& go = t.gameObject();
  // Returning here leaves out the whole subtree, though line by line the parent's child count
  // still includes this object.
  if (go.isDestroying() || !go.activeInHierarchy()) return;
  h = mix(h, std::hash<std::string>()(go.name()));
  if (const auto* image = go.GetComponent<Image>(); image && image->isActiveAndEnabled())
    h = mix(h, reinterpret_cast<std::uintptr_t>(image->sprite.get()));
  if (const auto* text = go.GetComponent<Text>(); text && text->isActiveAndEnabled())
    h = mix(h, std::hash<std::string>()(text->text));
  // With 8 levels, alpha 0.50 and 0.55 both round to 4, while 0.60 gives 5.
  if (const auto* graphic = go.GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled())
    h = mix(h, static_cast<std::uint64_t>(std::lround(graphic->alpha() * kFadeSteps)));
  h = mix(h, t.children().size());
  for (const Transform* ch : t.children()) hashObject(*ch, h);
}

std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g s", s);
  return buf;
}

}  // namespace

std::uint64_t SceneWatch::fingerprint(Engine& engine) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const Transform* root : engine.world().roots()) hashObject(*root, h);
  return h;
}

void SceneWatch::enter(const std::string& scene, double now) {
  scene_ = scene;
  seen_.clear();
  lastNew_ = lastTouchable_ = now;
}

std::string SceneWatch::afterFrame(Engine& engine) {
  const double now = engine.time().unscaledTime();
  const std::string& scene = engine.scenes().activeSceneName();
  if (scene != scene_) enter(scene, now);
  if (now < nextSample_) return "";
  nextSample_ = now + limits_.sampleEvery;
  // insert() reports true only for a hash not yet in the set, so a loop of A, B, A, B stops
  // resetting the timer after its first round.
  if (seen_.insert(fingerprint(engine)).second) lastNew_ = now;
  if (!MonkeyTargets::find(engine.world(), engine.events()).interactive.empty()) lastTouchable_ = now;
  if (now - lastTouchable_ >= limits_.untouchable)
    return "nothing to touch for " + seconds(limits_.untouchable) + " of game time";
  if (now - lastNew_ >= limits_.quiet) return "nothing new on screen for " + seconds(limits_.quiet) + " of game time";
  return "";
}

}  // namespace eng

// Nothing on any scene flashes faster than three times a second: each scene left to run on its
// own (hints, pulses, twinkles, frame loops) while every picture's visibility and frame is watched.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "support/ChildScenes.h"
#include "support/EngineTest.h"

namespace {

constexpr int kMostFlashesASecond = 3;
constexpr float kDim = 0.3f, kBright = 0.7f;  // alpha below and above which a picture is off or on
constexpr float kWatchSeconds = 12;           // long enough for every idle hint to come round
constexpr float kFrame = 1.f / 60;

// One picture's history: when it last came on (off to on, with hysteresis) and changed frames.
struct Watched {
  bool on = false;
  const void* sprite = nullptr;
  std::deque<float> flashes, frameChanges;  // game seconds, the last second's only
};

// Keeps the events of the last second and says whether there are more than `most`.
bool tooMany(std::deque<float>& times, float now, int most) {
  times.push_back(now);
  while (!times.empty() && times.front() <= now - 1) times.pop_front();
  return static_cast<int>(times.size()) > most;
}

void visit(eng::Transform& t, const std::string& parent, float now, std::map<std::string, Watched>& seen,
           std::vector<std::string>& faults) {
  eng::GameObject& go = t.gameObject();
  const std::string path = parent + "/" + go.name();
  if (const eng::Graphic* g = go.GetComponent<eng::Graphic>()) {
    Watched& w = seen[path];
    const bool visible = go.activeInHierarchy() && g->enabled();
    const float alpha = visible ? g->alpha() : 0.f;
    if (!w.on && alpha > kBright) {
      w.on = true;
      if (tooMany(w.flashes, now, kMostFlashesASecond)) faults.push_back(path + " flashes at " + std::to_string(now));
    } else if (w.on && alpha < kDim) {
      w.on = false;
    }
    const eng::Image* image = go.GetComponent<eng::Image>();
    const void* sprite = image && visible ? image->sprite.get() : nullptr;
    // A frame loop that swaps pictures is an on and an off each two frames.
    if (sprite && w.sprite && sprite != w.sprite && tooMany(w.frameChanges, now, 2 * kMostFlashesASecond))
      faults.push_back(path + " changes frames too fast at " + std::to_string(now));
    if (sprite) w.sprite = sprite;
  }
  for (eng::Transform* child : t.children()) visit(*child, path, now, seen, faults);
}

class FlashRateTest : public EngineTest {};

TEST_F(FlashRateTest, NoSceneFlashesFasterThanThreeTimesASecond) {
  for (const char* scene : kChildScenes) {
    startEngine();
    engine->setDrawing(false);
    ASSERT_TRUE(engine->scenes().LoadSceneNow(scene)) << scene;
    std::map<std::string, Watched> seen;
    std::vector<std::string> faults;
    for (float now = 0; now < kWatchSeconds; now += kFrame) {
      step(1, kFrame);
      for (eng::Transform* root : world().roots()) visit(*root, "", now, seen, faults);
    }
    EXPECT_TRUE(faults.empty()) << scene << ": " << faults.front();
  }
}

}  // namespace

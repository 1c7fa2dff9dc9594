#include <gtest/gtest.h>

#include "platform/object/TypeRegistration.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

using namespace eng;

namespace eng {
// Uses the services of whichever engine its object lives in.
class EngineProbe : public Behaviour {
  ENG_COMPONENT(EngineProbe)
 public:
  int rings = 0, frames = 0, overlaps = 0;
  void Ring() { ++rings; }
  Routine CountFrames() {
    for (;;) {
      co_await NextFrame{};
      ++frames;
    }
  }
  void OnTriggerEnter2D(Collider2D&) override { ++overlaps; }
};
ENG_TYPE(EngineProbe, Behaviour) { b.op("Ring", &EngineProbe::Ring); }
}  // namespace eng

// One engine after another in the same process, each loading the same scene: a probe with a
// moving trigger over a resting one.
class ComponentServicesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    write("Scenes/Probe.json", R"({"version": 1, "objects": [
      {"name": "Probe", "components": [{"type": "EngineProbe"}, {"type": "BoxCollider2D", "size": [1, 1]},
                                       {"type": "Rigidbody2D"}]},
      {"name": "Pad", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]}]})");
  }
  // Starts an engine with this screen width and its own settings file, and loads the scene.
  EngineProbe* startWithScene(int width, const std::string& prefsFile) {
    EngineOptions options;
    options.resourceDir = res.string();
    options.width = width;
    options.prefsPath = (dir / prefsFile).string();
    startEngine(options);
    engine->setDrawing(false);
    EXPECT_TRUE(engine->scenes().LoadSceneNow("Probe"));
    GameObject* probe = world().Find("Probe");
    return probe ? probe->GetComponent<EngineProbe>() : nullptr;
  }
  // Delayed call, routine, tween and settings, all asked of the probe itself, then half a second.
  static void useEveryService(EngineProbe& probe) {
    probe.Invoke("Ring", 0.1f);
    probe.StartCoroutine(probe.CountFrames());
    probe.tweens().MoveX(probe.transform(), 5, 0.25f);
    probe.prefs().SetInt("Visits", probe.prefs().GetInt("Visits") + 1);
  }
};

TEST_F(ComponentServicesTest, AComponentOfASecondEngineReachesTheSecondEnginesServices) {
  EngineProbe* first = startWithScene(320, "first.json");
  ASSERT_TRUE(first);
  useEveryService(*first);
  run(0.5f);
  ASSERT_EQ(first->overlaps, 1);

  EngineProbe* probe = startWithScene(640, "second.json");
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->app().screenWidth(), 640);
  EXPECT_EQ(probe->time().frameCount(), 0) << "the second engine's clock starts afresh";
  useEveryService(*probe);
  run(0.5f);
  EXPECT_EQ(probe->rings, 1);
  EXPECT_EQ(probe->frames, 30);
  EXPECT_FLOAT_EQ(probe->transform().position().x, 5);
  EXPECT_EQ(probe->overlaps, 1) << "the second engine's physics pairs its colliders";
  EXPECT_EQ(engine->prefs().GetInt("Visits"), 1) << "the settings are the second engine's file";
  EXPECT_EQ(engine->time().frameCount(), 30);
  EXPECT_TRUE(logged(Log::Level::Error).empty());
}

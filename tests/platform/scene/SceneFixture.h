#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/EventList.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

// A test-only behaviour with one field of most kinds, a few ops, and a journal of its life cycle.
class SceneProbe : public eng::Behaviour {
  ENG_COMPONENT(SceneProbe)
 public:
  enum class Mode { Slow, Fast };
  int count = 0;
  float speed = 0;
  std::string label;
  Mode mode = Mode::Slow;
  eng::Color tint;
  eng::Vec2 offset;
  eng::PrefabRef prefab;
  std::vector<std::string> words;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::Image> image;
  std::vector<eng::Ref<eng::GameObject>> targets;
  std::vector<eng::Ref<eng::Image>> images;
  std::vector<eng::SpritePtr> frames;
  std::shared_ptr<eng::EventList> onDone;
  int bumps = 0;

  void Bump() { ++bumps; }
  void SetCount(int n) { count = n; }
  void Hide(eng::GameObject* go) {
    if (go) go->SetActive(false);
  }
  void Awake() override { journal().push_back("Awake " + name()); }
  void OnEnable() override { journal().push_back("OnEnable " + name()); }
  void Start() override { journal().push_back("Start " + name()); }
  static std::vector<std::string>& journal();
};

// An engine whose resources are a temporary folder with two sprites ("Sandbox/Steak",
// "Sandbox/Grill") and whatever scene and template files a test writes.
class SceneTest : public EngineTest {
 protected:
  void SetUp() override;
  // Writes a file under the resource folder ("Scenes/First.json").
  void write(const std::string& relative, const std::string& text);
  void writeSprite(const std::string& path);
  eng::SceneLoader& loader();
  // Builds a scene from text, as the file "test.json".
  std::vector<eng::GameObject*> load(const std::string& text);
  // Every fault of a scene text, as lines.
  std::vector<std::string> faults(const std::string& text);
  // An object by slash path from a root, active or not.
  eng::GameObject* find(const std::string& path);

  std::filesystem::path res;
};

/*
 * Checks how one scene replaces another, using small JSON scenes written for each test and an
 * engine advanced frame by frame. LoadSceneNow takes effect within the call, while LoadScene and
 * ReloadScene only ask for a load, so a step() must follow before the result is checked. The
 * outcome is read from the objects in the world, the captured error lines, the SceneProbe journal
 * and the trace file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "SceneFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

using namespace eng;

class SceneManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    write("Scenes/First.json", R"({"version": 1, "objects": [
      {"name": "FirstThing", "components": [{"type": "SceneProbe"}]},
      {"name": "Music", "persistent": true}]})");
    // The count of 2 is spelled out so that the reload test can tell a value read from the file
    // from one changed at run time.
    write("Scenes/Second.json", R"({"version": 1, "objects": [
      {"name": "SecondThing", "components": [{"type": "SceneProbe", "count": 2}]}]})");
  }
  SceneManager& scenes() { return engine->scenes(); }
  std::vector<std::string> errors() const { return logged(Log::Level::Error); }
};

TEST_F(SceneManagerTest, LoadSceneWaitsForTheEndOfTheFrameAndKeepsPersistentObjects) {
  ASSERT_TRUE(scenes().LoadSceneNow("First"));
  EXPECT_EQ(scenes().activeSceneName(), "First");
  // Keeper is made persistent by a call and Music by its flag in the file, so both ways of
  // outliving a load are covered.
  GameObject* keeper = world().CreateObject("Keeper");
  world().DontDestroyOnLoad(keeper);
  run(1);

  scenes().LoadScene("Second");
  EXPECT_TRUE(find("FirstThing")) << "nothing changes before the frame ends";
  EXPECT_EQ(scenes().activeSceneName(), "First");
  step();
  EXPECT_FALSE(find("FirstThing"));
  EXPECT_TRUE(find("SecondThing"));
  // Comparing pointers demands the very same object, not a new one with the same name.
  EXPECT_EQ(find("Keeper"), keeper);
  EXPECT_TRUE(find("Music")) << "persistent in the file";
  EXPECT_EQ(scenes().activeSceneName(), "Second");
  EXPECT_NEAR(engine->time().timeSinceLevelLoad(), 0, 1e-9);
  EXPECT_TRUE(errors().empty());
}

TEST_F(SceneManagerTest, MissingOrRefusedSceneLogsOneErrorAndKeepsTheRunningScene) {
  write("Scenes/Broken.json", R"({"version": 1, "objects": [{"name": "X", "components": [{"type": "Imag"}]}]})");
  ASSERT_TRUE(scenes().LoadSceneNow("First"));
  struct Case {
    const char* scene;
    std::string error;
  };
  // The first scene has no file; the second is valid JSON with an unknown component type, and its
  // error carries the path to the bad value.
  const std::vector<Case> cases = {
      {"HammerScene", "scene \"HammerScene\" could not be loaded: no file Scenes/HammerScene.json"},
      {"Broken",
       "scene \"Broken\" could not be loaded: Scenes/Broken.json: /objects/0/components/0/type: unknown "
       "component type \"Imag\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Emptied for each case, so the count of one error below belongs to this load alone.
    logLines.clear();
    scenes().LoadScene(c.scene);
    step();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], c.error);
    EXPECT_TRUE(find("FirstThing"));
    EXPECT_EQ(scenes().activeSceneName(), "First");
  }
}

TEST_F(SceneManagerTest, ListenersRunAfterAwakeAndOnEnableAndBeforeStart) {
  std::vector<std::string> seen;
  std::string loaded;
  const int id = scenes().addSceneLoadedListener([&](const std::string& scene) {
    loaded = scene;
    // Copies the journal at the moment of the call; entries added later, such as Start, can't slip
    // into the comparison.
    seen = SceneProbe::journal();
  });
  ASSERT_TRUE(scenes().LoadSceneNow("First"));
  EXPECT_EQ(loaded, "First");
  EXPECT_EQ(seen, (std::vector<std::string>{"Awake FirstThing", "OnEnable FirstThing"}));
  step();
  EXPECT_EQ(SceneProbe::journal().back(), "Start FirstThing");

  scenes().removeSceneLoadedListener(id);
  scenes().LoadScene("Second");
  step();
  EXPECT_EQ(loaded, "First");
}

TEST_F(SceneManagerTest, EachLoadWritesASceneTraceEvent) {
  ASSERT_TRUE(scenes().LoadSceneNow("First"));
  scenes().LoadScene("Second");
  step();
  std::vector<std::string> names;
  std::ifstream in(dir / "trace.jsonl");
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line);
    // The trace may hold other kinds of event, so only scene events are kept, in file order.
    if (j["ev"] == "scene") names.push_back(j["name"]);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(SceneManagerTest, BuildIndexFollowsTheBuildOrderFile) {
  write("Scenes/build.json", R"({"version": 1, "scenes": ["First", "Second"]})");
  EXPECT_EQ(scenes().sceneCountInBuildSettings(), 2);
  // Indexes count from zero: with two scenes listed, 1 is Second and 5 is out of range.
  scenes().LoadScene(1);
  step();
  EXPECT_EQ(scenes().activeSceneName(), "Second");
  EXPECT_EQ(scenes().activeSceneIndex(), 1);

  scenes().LoadScene(5);
  step();
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_EQ(errors()[0], "scene build index 5 could not be loaded: the build order has 2 scenes");
  EXPECT_EQ(scenes().activeSceneName(), "Second");
}

TEST_F(SceneManagerTest, BuildIndexWithoutABuildOrderFails) {
  scenes().LoadScene(0);
  step();
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_EQ(errors()[0], "scene build index 0 could not be loaded: no build order file Scenes/build.json");
  EXPECT_EQ(scenes().activeSceneIndex(), -1);
}

TEST_F(SceneManagerTest, ReloadSceneBuildsTheActiveSceneAfresh) {
  ASSERT_TRUE(scenes().LoadSceneNow("Second"));
  GameObject* before = find("SecondThing");
  // 40 differs from the file's 2, so finding 2 after the reload proves the object was built anew.
  before->GetComponent<SceneProbe>()->count = 40;
  scenes().ReloadScene();
  step();
  // Looked up again because the reload replaces the object that the old pointer refers to.
  GameObject* after = find("SecondThing");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->GetComponent<SceneProbe>()->count, 2);
  EXPECT_EQ(world().FindAllWithName("SecondThing").size(), 1u);
}

/*
 * Checks that MyLibCaller's plugin call reaches the debug log during the first step after the
 * component is added, not while adding it.
 */
#include "services/MyLibCaller.h"
#include "shell/OwnResourcesTest.h"

class MyLibCallerTest : public OwnResourcesTest {};

TEST_F(MyLibCallerTest, WakesThePluginNamedInTheSettingsWhenTheSceneStarts) {
  world().CreateObject("MyLib")->AddComponent<MyLibCaller>();
  EXPECT_FALSE(loggedContaining(eng::Log::Level::Debug, "InitDagger"));
  step();
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Debug, "com.example.Plugin.InitDagger"));
}

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SceneFixture.h"
#include "platform/scene/AssetCheck.h"

using namespace eng;

class AssetCheckTest : public SceneTest {
 protected:
  void put(const std::string& relative, const std::string& text) {
    const auto file = dir / "assets" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string assets() const { return (dir / "assets").generic_string(); }
};

TEST_F(AssetCheckTest, ReportsEveryFaultOnceAndCountsThem) {
  // Templates come from the assets folder, resources from the engine's built folder.
  put("prefabs/ui/Button.json", R"({"version": 1, "root": {"name": "Button", "rect": {},
      "components": [{"type": "Image", "sprite": "Sandbox/Steak"}]}})");
  put("prefabs/Bad.json", R"({"version": 1, "root": {"name": "Bad", "components": [{"type": "Imag"}]}})");
  put("scenes/Good.json", R"({"version": 1, "objects": [{"template": "Prefabs/ui/Button"}]})");
  put("scenes/Bad.json", R"({"version": 1, "objects": [{"name": "A", "components": [
      {"type": "Image", "sprite": "Sandbox/Stek"}]}, {"template": "Prefabs/Bad"}]})");
  put("scenes/build.json", R"({"version": 1, "scenes": ["Good", "Missing"]})");

  std::ostringstream out;
  const int faults = checkAssets(assets(), engine->resources(), out);
  const std::string a = assets();
  EXPECT_EQ(out.str(),
            a + "/prefabs/Bad.json: /root/components/0/type: unknown component type \"Imag\"\n" + a +
                "/scenes/Bad.json: /objects/0/components/0/sprite: missing sprite resource \"Sandbox/Stek\"\n" + a +
                "/scenes/build.json: /scenes/1: no scene \"Missing\"\n" + "check: 5 files, 3 faults\n");
  EXPECT_EQ(faults, 3);
}

TEST_F(AssetCheckTest, CleanAssetsPassAndAMissingBuildOrderIsAFault) {
  put("scenes/Only.json", R"({"version": 1, "objects": [{"name": "A"}]})");
  std::ostringstream out;
  EXPECT_EQ(checkAssets(assets(), engine->resources(), out), 1);
  EXPECT_NE(out.str().find("build.json: missing"), std::string::npos);
  put("scenes/build.json", R"({"version": 1, "scenes": ["Only"]})");
  std::ostringstream again;
  EXPECT_EQ(checkAssets(assets(), engine->resources(), again), 0);
  EXPECT_EQ(again.str(), "check: 2 files, 0 faults\n");
}

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SceneFixture.h"
#include "platform/object/TypeRegistration.h"
#include "platform/scene/AssetCheck.h"
#include "platform/scene/SceneName.h"
#include "platform/services/Resources.h"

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

namespace eng {
// A behaviour whose field names the next scene.
class NextStepProbe : public Behaviour {
  ENG_COMPONENT(NextStepProbe)
 public:
  std::string nextScene;
  Ref<GameObject> pair;  // must hold exactly "Left" and "Right"
};
ENG_TYPE(NextStepProbe, Behaviour) {
  b.field("nextScene", &NextStepProbe::nextScene).namesScene();
  b.field("pair", &NextStepProbe::pair).checkedChildren([](const std::vector<std::string>& names) {
    return names == std::vector<std::string>{"Left", "Right"} ? std::nullopt
                                                              : std::optional<std::string>("expected Left and Right");
  });
}
}  // namespace eng

// A next step named in scene data or in code must be a scene with a file; an empty name names none.
TEST_F(AssetCheckTest, ScenesNamedByFieldsOrByCodeMustHaveAFile) {
  put("scenes/Here.json", R"({"version": 1, "objects": [{"name": "A", "components": [
      {"type": "NextStepProbe", "nextScene": "Gone"}]}, {"name": "B", "components": [
      {"type": "NextStepProbe", "nextScene": ""}]}, {"name": "C", "components": [
      {"type": "NextStepProbe", "nextScene": "Here"}]}]})");
  put("scenes/build.json", R"({"version": 1, "scenes": ["Here"]})");
  static const SceneName here{"Here"}, away{"FarAway"};
  std::ostringstream out;
  EXPECT_EQ(checkAssets(assets(), engine->resources(), out, {&here, &away}), 2);
  const std::string a = assets();
  EXPECT_EQ(out.str(),
            a + "/scenes/Here.json: /objects/0/components/0/nextScene: no scene \"Gone\" (no file Scenes/Gone.json)\n" +
                "game code: no scene \"FarAway\" (no file " + a + "/scenes/FarAway.json)\n" +
                "check: 2 files, 2 faults\n");
}

// An object field can ask for the children of the object it names, so a scene missing its fixed
// parts is refused by the check rather than found out in play.
TEST_F(AssetCheckTest, AnObjectFieldRefusesAnObjectWithoutTheChildrenItNeeds) {
  put("scenes/Two.json", R"({"version": 1, "objects": [
      {"name": "Good", "children": [{"name": "Left"}, {"name": "Right"}]},
      {"name": "Bad", "children": [{"name": "Left"}]},
      {"name": "A", "components": [{"type": "NextStepProbe", "pair": "Good"}]},
      {"name": "B", "components": [{"type": "NextStepProbe", "pair": "Bad"}]}]})");
  put("scenes/build.json", R"({"version": 1, "scenes": ["Two"]})");
  std::ostringstream out;
  EXPECT_EQ(checkAssets(assets(), engine->resources(), out), 1);
  EXPECT_EQ(out.str(), assets() + "/scenes/Two.json: /objects/3/components/0/pair: expected Left and Right\n" +
                           "check: 2 files, 1 fault\n");
}

// Each fault of the build order names the index of its entry in the file, past entries that are
// not names too.
TEST_F(AssetCheckTest, BuildOrderFaultsNameTheEntrysOwnIndex) {
  put("scenes/Good.json", R"({"version": 1, "objects": [{"name": "A"}]})");
  put("scenes/build.json", R"({"version": 1, "scenes": ["Good", 3, null, "Missing", "Good"]})");
  std::ostringstream out;
  EXPECT_EQ(checkAssets(assets(), engine->resources(), out), 3);
  const std::string b = assets() + "/scenes/build.json: /scenes/";
  EXPECT_EQ(out.str(), b + "1: expected a scene name\n" + b + "2: expected a scene name\n" + b +
                           "3: no scene \"Missing\"\ncheck: 2 files, 3 faults\n");
}

// A template path that climbs out of the templates folder reaches a file there is, and is refused
// by the check as the game refuses it.
TEST_F(AssetCheckTest, ATemplatePathOutsideThePrefabsFolderIsRefused) {
  const std::string holder = R"({"version": 1, "root": {"name": "Holder"}})";
  put("prefabs/Holder.json", holder);
  put("extra/Holder.json", holder);
  put("scenes/Climb.json", R"({"version": 1, "objects": [{"template": "Prefabs/../extra/Holder"}]})");
  put("scenes/build.json", R"({"version": 1, "scenes": ["Climb"]})");
  std::ostringstream out;
  EXPECT_EQ(checkAssets(assets(), engine->resources(), out), 1);
  const std::string reason =
      "template path \"Prefabs/../extra/Holder\" must name a file inside \"Prefabs/\" (no empty, \".\" or \"..\" "
      "parts)";
  EXPECT_EQ(out.str(), assets() + "/scenes/Climb.json: /objects/0/template: " + reason + "\ncheck: 3 files, 1 fault\n");
  write("Prefabs/Holder.json", holder);
  write("extra/Holder.json", holder);
  EXPECT_EQ(faults(R"({"version": 1, "objects": [{"template": "Prefabs/../extra/Holder"}]})"),
            std::vector<std::string>{"test.json: /objects/0/template: " + reason});
}

// A sound or a picture that play would refuse to decode is refused by the check too, with the
// file and the reason.
TEST_F(AssetCheckTest, ASoundOrPicturePlayWouldRefuseIsAFault) {
  put("scenes/Only.json", R"({"version": 1, "objects": [{"name": "A"}]})");
  put("scenes/build.json", R"({"version": 1, "scenes": ["Only"]})");
  const auto sounds = dir / "res" / "Sounds";
  std::filesystem::create_directories(sounds);
  std::ofstream(sounds / "odd.wav", std::ios::binary) << "not a sound";
  // A PNG header claiming 9000 x 10 pixels.
  const unsigned char huge[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                  'I',  'H', 'D', 'R', 0,    0,    0x23, 0x28, 0, 0, 0, 10};
  std::ofstream(sounds / "wide.png", std::ios::binary).write(reinterpret_cast<const char*>(huge), sizeof huge);
  std::ofstream(sounds / "torn.webp", std::ios::binary) << std::string("RIFF\x20\0\0\0WEBPVP8 garbage", 23);
  Resources resources((dir / "res").string());
  std::ostringstream out;
  EXPECT_EQ(checkAssets(assets(), resources, out), 3);
  EXPECT_EQ(out.str(), (sounds / "odd.wav").generic_string() + ": neither a WAV nor an Ogg Vorbis sound\n" +
                           (sounds / "torn.webp").generic_string() + ": the WebP header does not read\n" +
                           (sounds / "wide.png").generic_string() +
                           ": 9000x10 pixels, over 8192 a side or empty\ncheck: 2 files, 3 faults\n");
}

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/bridge/DesktopBridge.h"
#include "platform/bridge/ToastOverlay.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// The root with the ToastOverlay stays active while its child Back starts inactive and is what
// gets shown and hidden. The paths in "back" and "message" start from the root, so renaming a
// child means changing them too.
const char* kToastTemplate = R"({ "version": 1, "root": {
  "name": "Toast", "rect": {}, "components": [
    { "type": "Canvas", "sortingOrder": 100 },
    { "type": "ToastOverlay", "back": "Back", "message": "Back/Message" } ],
  "children": [ { "name": "Back", "active": false, "rect": { "sizeDelta": [640, 90] },
    "components": [{ "type": "Image" }],
    "children": [ { "name": "Message", "rect": {}, "components": [{ "type": "Text" }] } ] } ] } })";
}  // namespace

// A headless engine on its own resources: the toast template, two empty scenes, a trace.
class DesktopBridgeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    write("Prefabs/Toast.json", kToastTemplate);
    // A link makes the real fonts available under the test's resource folder without copying them.
    std::filesystem::create_directory_symlink(std::filesystem::path(SIZZLE_RESOURCE_DIR) / "Fonts",
                                              dir / "res" / "Fonts");
    write("Scenes/One.json", R"({ "version": 1, "objects": [] })");
    write("Scenes/Two.json", R"({ "version": 1, "objects": [] })");
    // The template and both scenes are on disk before the engine starts on their folder and loads
    // the first scene.
    EngineOptions options;
    options.resourceDir = (dir / "res").string();
    startEngine(options);
    engine->setDrawing(false);
    ASSERT_TRUE(engine->scenes().LoadSceneNow("One"));
  }
  void write(const std::string& relative, const std::string& text) {
    const auto file = dir / "res" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  DesktopBridge& bridge() { return dynamic_cast<DesktopBridge&>(engine->bridge()); }
  // Collects the "text" of each matching event since the trace began; an event without that field
  // would make get throw.
  std::vector<std::string> traced(const std::string& ev) const {
    std::vector<std::string> out;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      if (e["ev"] == ev) out.push_back(e["text"].get<std::string>());
    }
    return out;
  }
  // Gives null until the first toast has made the overlay. Back is found while inactive too, which
  // the check for a hidden toast depends on.
  GameObject* back() {
    GameObject* toast = world().Find("Toast");
    return toast ? &toast->transform().Find("Back")->gameObject() : nullptr;
  }
};

TEST_F(DesktopBridgeTest, AToastIsAnOverlayMadeOnFirstUseAndKeptAcrossLoads) {
  EXPECT_EQ(world().Find("Toast"), nullptr);
  bridge().showToast("Hello there");
  GameObject* toast = world().Find("Toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->persistent());
  EXPECT_TRUE(back()->activeSelf());
  EXPECT_EQ(toast->GetComponentInChildren<Text>()->text, "Hello there");

  engine->scenes().LoadScene("Two");
  step();
  bridge().showToast("Again");
  EXPECT_EQ(world().FindAllWithName("Toast").size(), 1u);
  // The same pointer shows that the overlay itself survived the load and was not made anew.
  EXPECT_EQ(world().Find("Toast"), toast);
  EXPECT_EQ(traced("toast"), (std::vector<std::string>{"Hello there", "Again"}));
}

TEST_F(DesktopBridgeTest, AToastGoesAfterTheShortDurationOfRealTimeEvenWhileTheGameIsPaused) {
  // Scale 0 stops game time, so only a timer on real time can still hide the toast.
  engine->time().setTimeScale(0);
  bridge().showToast("one");
  run(1.5f);
  bridge().showToast("two");  // a new toast starts its time again
  // 3 s have passed since the first toast but only 1.5 s since the second, so the message must
  // still show. The next 0.6 s bring it to 2.1 s and past its end.
  run(1.5f);
  EXPECT_TRUE(back()->activeSelf());
  EXPECT_EQ(world().Find("Toast")->GetComponentInChildren<Text>()->text, "two");
  run(0.6f);
  EXPECT_FALSE(back()->activeSelf());
  EXPECT_FALSE(world().Find("Toast")->GetComponent<ToastOverlay>()->showing());
}

TEST_F(DesktopBridgeTest, ACopyKeepsTheTextAndTracesIt) {
  bridge().copyToClipboard("label", "abc");
  EXPECT_EQ(bridge().clipboardText(), "abc");
  bridge().copyToClipboard("label", "second");
  EXPECT_EQ(bridge().clipboardText(), "second");
  // The trace keeps each copied text in order, without the label, while the clipboard holds just
  // the latest.
  EXPECT_EQ(traced("clipboard"), (std::vector<std::string>{"abc", "second"}));
}

TEST_F(DesktopBridgeTest, APluginCallOnlyLogs) {
  // The count is compared afterwards to show that the call put no object into the world.
  const size_t objects = world().objectCount();
  bridge().callPlugin("com.example.Lib", "InitDagger");
  EXPECT_TRUE(loggedContaining(Log::Level::Debug, "com.example.Lib.InitDagger"));
  EXPECT_EQ(world().objectCount(), objects);
}

TEST_F(DesktopBridgeTest, WithoutTheTemplateAToastIsOnlyTraced) {
  // This works because the template is read at the first toast, not at engine start; removing it
  // after a toast had been shown would not test the same thing.
  std::filesystem::remove(dir / "res" / "Prefabs" / "Toast.json");
  bridge().showToast("lost");
  EXPECT_EQ(world().Find("Toast"), nullptr);
  EXPECT_EQ(traced("toast"), (std::vector<std::string>{"lost"}));
  // The failure is logged as an error rather than thrown, so the caller carries on without an
  // overlay.
  EXPECT_FALSE(logged(Log::Level::Error).empty());
}

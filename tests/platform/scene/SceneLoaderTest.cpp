/*
 * Checks how scene and template texts become live objects, and how bad ones are refused. Texts go
 * through two paths, validation that returns fault lines and a real load that throws, and the
 * tests hold both to the same wording. The later tests put a template file in the resource folder
 * first, then place it in scenes, instantiate it from code and copy live objects, checking whose
 * data and references each result carries. The probes' shared journal and the captured log carry
 * state within a test, so some steps clear them before they look.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SceneFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace eng;
using nlohmann::json;

namespace {

// One object holding one component, as a scene text.
std::string sceneWith(const std::string& component, const std::string& more = "") {
  // The second argument lands after the closing brace of object "A", so it has to begin with a
  // comma: ", {"name": "B"}" adds a second root. The first may hold several components parted by
  // commas.
  return R"({"version": 1, "objects": [{"name": "A", "components": [)" + component + "]}" + more + "]}";
}

struct BrokenCase {
  const char* what;
  std::string text;
  std::string fault;  // the whole first line, or its start for parse errors
};

}  // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SceneLoaderTest : public SceneTest {};

// Each text here holds exactly one fault. Validation and loading must word it the same way, and a
// refused load must leave the world as it was.
TEST_F(SceneLoaderTest, BrokenFilesAreRefusedWithFileJsonPathAndReason) {
  // The two templates place each other. Starting from CycleA, the placement that closes the ring
  // is in CycleB's child, so the fault names CycleB.json and not the scene that was read.
  write("Prefabs/CycleA.json", R"({"version": 1, "root": {"template": "Prefabs/CycleB"}})");
  write("Prefabs/CycleB.json",
        R"({"version": 1, "root": {"name": "B", "children": [{"template": "Prefabs/CycleA"}]}})");
  // "Inner" exists but has no child "Deep", so the override of "Inner/Deep" fails on its second
  // part. The fault shows that key as "Inner~1Deep", because a JSON pointer writes a slash inside
  // a key as "~1".
  write("Prefabs/Plain.json", R"({"version": 1, "root": {"name": "Plain", "children": [{"name": "Inner"}]}})");
  // The numbers sit just past a limit or far past it: 2147483648 is one more than the largest int,
  // 18446744073709551615 is 2^64 - 1 and overflows a signed 64-bit integer, and 1e39 is above the
  // largest float, about 3.40282e38. The far ones must be printed back unchanged, not wrapped to a
  // negative. In the parse error, the stray brace is the 14th character of the second line,
  // counting the leading space.
  const std::vector<BrokenCase> cases = {
      {"parse error", "{\"version\": 1,\n \"objects\": [}", "test.json: parse error at line 2, column 14"},
      {"bad version", R"({"version": 2, "objects": []})", "test.json: /version: version 2 is not supported"},
      {"version past long long", R"({"version": 18446744073709551615, "objects": []})",
       "test.json: /version: version 18446744073709551615 is not supported"},
      {"float past a float", sceneWith(R"({"type": "SceneProbe", "speed": 1e39})"),
       "test.json: /objects/0/components/0/speed: 1e+39 is out of range: a number of at most 3.40282e+38 either way"},
      {"int past an int", sceneWith(R"({"type": "SceneProbe", "count": 3000000000})"),
       "test.json: /objects/0/components/0/count: 3000000000 is out of range: an integer from -2147483648 to "
       "2147483647"},
      {"int below an int", sceneWith(R"({"type": "SceneProbe", "count": -3000000000})"),
       "test.json: /objects/0/components/0/count: -3000000000 is out of range: an integer from -2147483648 to "
       "2147483647"},
      {"int past long long", sceneWith(R"({"type": "SceneProbe", "count": 18446744073709551615})"),
       "test.json: /objects/0/components/0/count: 18446744073709551615 is out of range: an integer from -2147483648 "
       "to 2147483647"},
      {"enum index past long long", sceneWith(R"({"type": "SceneProbe", "mode": 18446744073709551615})"),
       "test.json: /objects/0/components/0/mode: enum index 18446744073709551615 is out of range for mode"},
      {"vector past a float", sceneWith(R"({"type": "SceneProbe", "offset": [0, -1e39]})"),
       "test.json: /objects/0/components/0/offset/1: -1e+39 is out of range: a number of at most 3.40282e+38 either "
       "way"},
      {"position past a float", R"({"version": 1, "objects": [{"name": "A", "position": [1e39, 0]}]})",
       "test.json: /objects/0/position/0: 1e+39 is out of range: a number of at most 3.40282e+38 either way"},
      {"rotation past a float", R"({"version": 1, "objects": [{"name": "A", "rotation": 4e38}]})",
       "test.json: /objects/0/rotation: 4e+38 is out of range: a number of at most 3.40282e+38 either way"},
      {"event arg past an int",
       sceneWith(R"({"type": "SceneProbe", "onDone": [{"target": "A", "op": "SetCount", "arg": 2147483648}]})"),
       "test.json: /objects/0/components/0/onDone/0/arg: 2147483648 is out of range: an integer from -2147483648 to "
       "2147483647"},
      {"no version", R"({"objects": []})", "test.json: missing \"version\""},
      {"unknown type", sceneWith(R"({"type": "Imag"})"),
       "test.json: /objects/0/components/0/type: unknown component type \"Imag\""},
      {"type without a factory", sceneWith(R"({"type": "Component"})"),
       "test.json: /objects/0/components/0/type: component type \"Component\" cannot be created"},
      {"unknown field", sceneWith(R"({"type": "Image", "sprit": "Sandbox/Steak"})"),
       "test.json: /objects/0/components/0/sprit: unknown field \"sprit\" on Image"},
      {"unknown object key", R"({"version": 1, "objects": [{"name": "A", "postion": [1, 2]}]})",
       "test.json: /objects/0/postion: unknown key \"postion\""},
      {"missing name", R"({"version": 1, "objects": [{"tag": "X"}]})", "test.json: /objects/0: missing \"name\""},
      {"float as string", sceneWith(R"({"type": "Camera", "orthographicSize": "big"})"),
       "test.json: /objects/0/components/0/orthographicSize: expected a number"},
      {"int as float", sceneWith(R"({"type": "Text", "fontSize": 1.5})"),
       "test.json: /objects/0/components/0/fontSize: expected an integer"},
      {"vec2 of 3", sceneWith(R"({"type": "Canvas", "referenceResolution": [1, 2, 3]})"),
       "test.json: /objects/0/components/0/referenceResolution: expected an array of 2 numbers"},
      {"position of 4", R"({"version": 1, "objects": [{"name": "A", "position": [1, 2, 3, 4]}]})",
       "test.json: /objects/0/position: expected an array of 2 or 3 numbers"},
      {"colour out of range", sceneWith(R"({"type": "Image", "color": [2, 0, 0]})"),
       "test.json: /objects/0/components/0/color: expected a colour: [r, g, b] or [r, g, b, a] in 0..1, "
       "\"#rrggbb\" or \"#rrggbbaa\""},
      {"bad enum name", sceneWith(R"({"type": "Text", "alignment": "Middle"})"),
       "test.json: /objects/0/components/0/alignment: unknown value \"Middle\" for alignment (one of: UpperLeft, "
       "UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight)"},
      {"missing object", sceneWith(R"({"type": "SceneProbe", "target": "Canvas/Grill"})"),
       "test.json: /objects/0/components/0/target: no object \"Canvas/Grill\""},
      {"ambiguous object", sceneWith(R"({"type": "SceneProbe", "target": "B"})", R"(, {"name": "B"}, {"name": "B"})"),
       "test.json: /objects/0/components/0/target: object path \"B\" matches 2 objects"},
      {"component missing on object", sceneWith(R"({"type": "SceneProbe", "image": "A"})"),
       "test.json: /objects/0/components/0/image: no Image on A"},
      {"missing sprite", sceneWith(R"({"type": "Image", "sprite": "Sandbox/Stek"})"),
       "test.json: /objects/0/components/0/sprite: missing sprite resource \"Sandbox/Stek\""},
      {"broken animator clips",
       sceneWith(R"({"type": "Animator", "clipsJson": "[{\"name\": \"Bob\", \"curves\": {\"hop\": [[0, 1]]}}]"})"),
       "test.json: /objects/0/components/0/clipsJson: bad clips: clip \"Bob\": unknown property \"hop\""},
      {"animator key past a float",
       sceneWith(R"({"type": "Animator", "clipsJson": "[{\"name\": \"Bob\", \"curves\": {\"alpha\": [[0, 1e39]]}}]"})"),
       "test.json: /objects/0/components/0/clipsJson: bad clips: clip \"Bob\": a key of \"alpha\" must be [time, "
       "number], each fitting a float"},
      {"missing animator sprite",
       sceneWith(
           R"({"type": "Animator", "clipsJson": "[{\"name\": \"Blink\", \"sprites\": [[0, \"Sandbox/Steak\"], [0.2, \"Sandbox/Shut\"]]}]"})"),
       "test.json: /objects/0/components/0/clipsJson: missing sprite resource \"Sandbox/Shut\""},
      {"missing prefab field", sceneWith(R"({"type": "SceneProbe", "prefab": "Prefabs/Nope"})"),
       "test.json: /objects/0/components/0/prefab: no template \"Prefabs/Nope\""},
      {"unknown event op", sceneWith(R"({"type": "SceneProbe", "onDone": [{"target": "A", "op": "Foo"}]})"),
       "test.json: /objects/0/components/0/onDone/0/op: op \"Foo\" not found on A"},
      {"op not on named component",
       sceneWith(R"({"type": "SceneProbe", "onDone": [{"target": "A", "op": "Bump", "component": "Image"}]})"),
       "test.json: /objects/0/components/0/onDone/0/op: op \"Bump\" not found on Image"},
      {"event arg of wrong kind",
       sceneWith(R"({"type": "SceneProbe", "onDone": [{"target": "A", "op": "SetCount", "arg": "x"}]})"),
       "test.json: /objects/0/components/0/onDone/0/arg: expected an integer"},
      {"missing template", R"({"version": 1, "objects": [{"template": "Prefabs/Nope"}]})",
       "test.json: /objects/0/template: no template \"Prefabs/Nope\""},
      {"template cycle", R"({"version": 1, "objects": [{"template": "Prefabs/CycleA"}]})",
       "Prefabs/CycleB.json: /root/children/0/template: template cycle: Prefabs/CycleA -> Prefabs/CycleB -> "
       "Prefabs/CycleA"},
      {"placement with object keys",
       R"({"version": 1, "objects": [{"template": "Prefabs/Plain", "position": [1, 2]}]})",
       "test.json: /objects/0/position: unknown key \"position\" (a placement sets it in \"overrides\")"},
      {"override of a missing component",
       R"({"version": 1, "objects": [{"template": "Prefabs/Plain", "overrides": {"components": {"Image": {}}}}]})",
       "test.json: /objects/0/overrides/components/Image: \"Plain\" has no component Image"},
      {"override of a missing child",
       R"({"version": 1, "objects": [{"template": "Prefabs/Plain", "overrides": {"children": {"Inner/Deep": {}}}}]})",
       "test.json: /objects/0/overrides/children/Inner~1Deep: no child \"Inner/Deep\" under \"Plain\""},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto found = faults(c.text);
    // A plain expectation lets the remaining cases run after a bad one, which is why the empty
    // list has to be skipped before found[0] is read below.
    EXPECT_EQ(found.size(), 1u) << (found.empty() ? "no fault" : found[0] + " ...");
    if (found.empty()) continue;
    // Compares as many characters as the case gives, so a parse error can be pinned by its
    // position without the parser's own wording.
    EXPECT_EQ(found[0].substr(0, c.fault.size()), c.fault);
    // Counted afresh for each case, since the world is shared by the whole loop.
    const size_t before = world().objectCount();
    try {
      load(c.text);
      // Reached when load() returns instead of throwing, so a text that is wrongly accepted fails
      // the test.
      ADD_FAILURE() << "loaded";
    } catch (const SceneLoadError& e) {
      // With a single fault the exception's message is the bare fault line. With more, a count of
      // the rest is added, as the test of collected faults shows.
      EXPECT_EQ(std::string(e.what()), found[0]);
    }
    EXPECT_EQ(world().objectCount(), before) << "a refused file builds nothing";
  }
}

// The ends of each field's own type still load.
TEST_F(SceneLoaderTest, NumbersAtTheEndsOfTheirTypesLoad) {
  // Two probes on one object cover both ends. The enum is given by index here, where 1 stands for
  // Fast, and 3.4e38 lies just under the float limit.
  load(sceneWith(R"({"type": "SceneProbe", "count": -2147483648, "speed": -3.4e38, "mode": 1}, )"
                 R"({"type": "SceneProbe", "count": 2147483647, "speed": 3.4e38, "offset": [3.4e38, -1e-50]})"));
  const auto probes = find("A")->GetComponents<SceneProbe>();
  ASSERT_EQ(probes.size(), 2u);
  // Written as a subtraction because 2147483648 does not fit an int, so a minus sign in front of
  // it would apply to a literal of a wider type.
  EXPECT_EQ(probes[0]->count, -2147483647 - 1);
  EXPECT_FLOAT_EQ(probes[0]->speed, -3.4e38f);
  EXPECT_EQ(probes[0]->mode, SceneProbe::Mode::Fast);
  EXPECT_EQ(probes[1]->count, 2147483647);
  // -1e-50 is too small for a float and turns into zero. That loss is accepted; a number is
  // refused for being too large, not for being too close to zero.
  EXPECT_EQ(probes[1]->offset, (Vec2{3.4e38f, 0}));
}

// Checking goes on after a fault. The four are the type "Imag", the sprite "Sandbox/Stek", the
// object "Nowhere" and the count 1.5, spread over two objects. The order is pinned for the first
// one alone.
TEST_F(SceneLoaderTest, ValidationCollectsEveryFaultOfAFile) {
  const std::string text = R"({"version": 1, "objects": [
    {"name": "A", "components": [{"type": "Imag"}, {"type": "Image", "sprite": "Sandbox/Stek"}]},
    {"name": "B", "components": [{"type": "SceneProbe", "target": "Nowhere", "count": 1.5}]}]})";
  const auto found = faults(text);
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], "test.json: /objects/0/components/0/type: unknown component type \"Imag\"");
  try {
    load(text);
    ADD_FAILURE() << "loaded";
  } catch (const SceneLoadError& e) {
    EXPECT_EQ(e.faults().size(), 4u);
    // The message shows one fault and counts the others, 4 - 1 = 3; the full list is in faults().
    EXPECT_NE(std::string(e.what()).find("(and 3 more)"), std::string::npos);
  }
}

// Covers the accepted spellings of each kind of value in one scene. Steak names Grill and Label,
// which stand after it in the file, so references cannot be resolved while the objects are still
// being read in order.
TEST_F(SceneLoaderTest, GoodSceneBuildsTheTreeWithFieldsReferencesAndEvents) {
  const auto roots = load(R"({"version": 1, "objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 6}]},
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
      {"name": "Steak", "active": false, "rotation": 30, "scale": [2, 2],
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10], "pivot": [0, 1]},
       "components": [
         {"type": "Image", "sprite": "Sandbox/Steak", "color": [1, 0.5, 0]},
         {"type": "CanvasGroup", "alpha": 0.5},
         {"type": "SceneProbe", "count": 3, "speed": 1.5, "label": "hi", "mode": "Fast", "tint": "#ff000080",
          "offset": [4, 5], "words": ["a", "b"], "target": "Canvas/Grill",
          "image": {"object": "Canvas/Grill", "component": "Image"}, "targets": ["Canvas", "Main Camera"],
          "images": ["Canvas/Grill", {"object": "Canvas/Steak", "component": "Image"}],
          "frames": ["Sandbox/Steak", "Sandbox/Grill"],
          "onDone": [{"target": "Canvas/Grill", "op": "SetActive", "arg": false},
                     {"target": "Canvas/Label", "op": "Bump"},
                     {"target": "Canvas/Label", "op": "SetCount", "arg": 7, "component": "SceneProbe"},
                     {"target": "Canvas/Label", "op": "Hide", "arg": "Canvas/Label"}]}]},
      {"name": "Grill", "tag": "Grill", "rect": {"anchoredPosition": [10, 20], "sizeDelta": [300, 100]},
       "components": [{"type": "Image", "sprite": "Sandbox/Grill"}]},
      {"name": "Label", "rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "SceneProbe"}]}]}]})");
  ASSERT_EQ(roots.size(), 2u);
  // Loading may log an error without throwing, so a returned list of roots is not enough to show
  // that nothing went wrong.
  EXPECT_TRUE(logged(Log::Level::Error).empty());
  GameObject* camera = find("Main Camera");
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->transform().localPosition(), (Vec3{0, 0, -10}));
  EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->orthographicSize, 6);

  // Steak is inactive, and the lookup must still reach it. Its fields and references are filled in
  // like those of an active object.
  GameObject* steak = find("Canvas/Steak");
  GameObject* grill = find("Canvas/Grill");
  GameObject* label = find("Canvas/Label");
  ASSERT_TRUE(steak && grill && label);
  EXPECT_EQ(find("Canvas")->transform().childCount(), 3);
  EXPECT_EQ(grill->tag(), "Grill");
  EXPECT_EQ(grill->transform().anchoredPosition(), (Vec2{10, 20}));
  EXPECT_EQ(grill->transform().sizeDelta(), (Vec2{300, 100}));
  ASSERT_TRUE(grill->GetComponent<Image>()->sprite);
  EXPECT_EQ(grill->GetComponent<Image>()->sprite->path(), "Sandbox/Grill");

  const Transform& st = steak->transform();
  EXPECT_FALSE(steak->activeSelf());
  EXPECT_FLOAT_EQ(st.localRotation(), 30);
  // The file gives two numbers for the scale, and z then stays 1. A zero there would flatten the
  // object.
  EXPECT_EQ(st.localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(st.anchorMax(), (Vec2{1, 1}));
  EXPECT_EQ(st.pivot(), (Vec2{0, 1}));
  EXPECT_EQ(st.sizeDelta(), (Vec2{-10, -10}));
  // The rect of Steak leaves this key out, so the position is zero.
  EXPECT_EQ(st.anchoredPosition(), (Vec2{0, 0}));
  // Three numbers make an opaque colour: the missing alpha is 1.
  EXPECT_EQ(steak->GetComponent<Image>()->color, (Color{1, 0.5f, 0, 1}));
  EXPECT_FLOAT_EQ(steak->GetComponent<CanvasGroup>()->alpha, 0.5f);

  auto* probe = steak->GetComponent<SceneProbe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->count, 3);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_EQ(probe->mode, SceneProbe::Mode::Fast);
  // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502, not exactly
  // one half.
  EXPECT_NEAR(probe->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(probe->offset, (Vec2{4, 5}));
  EXPECT_EQ(probe->words, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(probe->target.get(), grill);
  // This reference was written as an object with "object" and "component" keys. The list "images"
  // mixes that form with a plain path, where the type of the field decides which component is
  // taken.
  EXPECT_EQ(probe->image.get(), grill->GetComponent<Image>());
  ASSERT_EQ(probe->targets.size(), 2u);
  EXPECT_EQ(probe->targets[0].get(), find("Canvas"));
  EXPECT_EQ(probe->targets[1].get(), camera);
  ASSERT_EQ(probe->images.size(), 2u);
  EXPECT_EQ(probe->images[0].get(), grill->GetComponent<Image>());
  EXPECT_EQ(probe->images[1].get(), steak->GetComponent<Image>());
  ASSERT_EQ(probe->frames.size(), 2u);
  EXPECT_EQ(probe->frames[1]->path(), "Sandbox/Grill");

  ASSERT_TRUE(probe->onDone);
  // Runs the four entries of the list, though the probe's own object is inactive. "Bump" names no
  // component, so the op is looked up on Label, where the probe comes second after a CanvasGroup.
  // "Hide" receives Label itself as its argument and switches it off, which is harmless to the
  // entries before it.
  probe->onDone->Invoke();
  auto* labelProbe = label->GetComponent<SceneProbe>();
  EXPECT_FALSE(grill->activeSelf());
  EXPECT_EQ(labelProbe->bumps, 1);
  EXPECT_EQ(labelProbe->count, 7);
  EXPECT_FALSE(label->activeSelf()) << "Hide got the object argument";
}

TEST_F(SceneLoaderTest, ActiveObjectsAwakeParentsFirstAfterEveryFieldIsSet) {
  // The parent's probe refers to its child, so the child must exist before the reference can be
  // resolved. Sleeper is inactive and must leave no line in the journal.
  load(R"({"version": 1, "objects": [
    {"name": "Parent", "components": [{"type": "SceneProbe", "target": "Parent/Child"}], "children": [
      {"name": "Child", "components": [{"type": "SceneProbe"}]},
      {"name": "Sleeper", "active": false, "components": [{"type": "SceneProbe"}]}]}]})");
  // Awake and OnEnable run as a pair for one object before the next object begins. They have
  // happened by the time load() returns, while Start has not.
  EXPECT_EQ(SceneProbe::journal(),
            (std::vector<std::string>{"Awake Parent", "OnEnable Parent", "Awake Child", "OnEnable Child"}));
  step();
  // Start comes with the first step. The child is last, so parents go first there too.
  EXPECT_EQ(SceneProbe::journal().back(), "Start Child");
}

// Adds a template with an event and a reference of its own, and a scene that places it twice, so
// that what one placement changes can be told from what the template gives.
class SceneTemplateTest : public SceneTest {
 protected:
  void SetUp() override {
    // Must come first: it sets the resource folder that write() puts the template in, and starts
    // the engine.
    SceneTest::SetUp();
    // Paths in a template start at its own root, without the root's name: "Panel/NextButton" is a
    // grandchild and "." is the root itself. They stay valid whatever name or parent a placement
    // gives it.
    write("Prefabs/SettingsButton.json", R"({"version": 1, "root": {
      "name": "SettingsButton", "rect": {"anchoredPosition": [10, 10], "sizeDelta": [80, 80]},
      "components": [
        {"type": "Image", "sprite": "Sandbox/Steak"},
        {"type": "SceneProbe", "count": 1, "target": "Panel/NextButton",
         "onDone": [{"target": ".", "op": "Bump"}]}],
      "children": [{"name": "Panel", "rect": {}, "children": [
        {"name": "NextButton", "rect": {}, "components": [{"type": "SceneProbe"}]}]}]}})");
  }
  // The first placement is renamed and overridden, the second is left bare under the template's
  // own name, and Watcher refers into the first from outside. Sibling names have to differ here,
  // because a path that matches two objects is a fault.
  std::vector<GameObject*> loadPlacedScene() {
    return load(R"({"version": 1, "objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Grill", "rect": {}},
        {"template": "Prefabs/SettingsButton", "name": "Settings", "overrides": {
          "rect": {"anchoredPosition": [560, 300]},
          "components": {"SceneProbe": {"count": 5, "targets": ["Canvas/Grill"]}},
          "children": {"Panel/NextButton": {"active": false}}}},
        {"template": "Prefabs/SettingsButton"},
        {"name": "Watcher", "components": [{"type": "SceneProbe", "target": "Settings/Panel/NextButton"}]}]}]})");
  }
};

TEST_F(SceneTemplateTest, PlacementMergesOverridesOntoTheTemplateRoot) {
  loadPlacedScene();
  ASSERT_TRUE(logged(Log::Level::Error).empty());
  GameObject* settings = find("Canvas/Settings");
  GameObject* plain = find("Canvas/SettingsButton");
  ASSERT_TRUE(settings && plain);
  EXPECT_EQ(settings->transform().anchoredPosition(), (Vec2{560, 300}));
  // The override gives anchoredPosition alone. The size of 80 by 80 comes from the template, so a
  // rect is merged key by key and not replaced as a whole.
  EXPECT_EQ(settings->transform().sizeDelta(), (Vec2{80, 80})) << "rect keys merge one by one";
  auto* probe = settings->GetComponent<SceneProbe>();
  EXPECT_EQ(probe->count, 5);
  ASSERT_EQ(probe->targets.size(), 1u);
  // "Canvas/Grill" starts at a root of the scene, because the override was written in the scene.
  // The same probe's "target" came from the template and starts at the template's root.
  EXPECT_EQ(probe->targets[0].get(), find("Canvas/Grill")) << "override paths read in the placing file";
  GameObject* next = find("Canvas/Settings/Panel/NextButton");
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->activeSelf());
  EXPECT_EQ(probe->target.get(), next) << "template paths are relative to its root";
  probe->onDone->Invoke();
  EXPECT_EQ(probe->bumps, 1) << "\".\" is the template's root";

  // The second placement keeps the template's values and its own internal references.
  auto* plainProbe = plain->GetComponent<SceneProbe>();
  // Still 1 although the first placement set 5: overrides must not write into template data that
  // both placements read.
  EXPECT_EQ(plainProbe->count, 1);
  EXPECT_EQ(plain->transform().anchoredPosition(), (Vec2{10, 10}));
  EXPECT_EQ(plainProbe->target.get(), find("Canvas/SettingsButton/Panel/NextButton"));
  EXPECT_TRUE(plainProbe->target->activeSelf());
  EXPECT_EQ(find("Canvas/Watcher")->GetComponent<SceneProbe>()->target.get(), next)
      << "a scene path may start at a placed template's name";
}

// Every one of these names a template file that exists, but not as a file inside the templates
// folder: the game refuses each the way the check does, whether placed, named by a field or
// instantiated by code.
TEST_F(SceneTemplateTest, TemplatePathsThatLeaveThePrefabsFolderAreRefused) {
  // These give the climbing paths something to find, so a refusal comes from the rule on paths and
  // not from a missing file.
  write("Scenes/Climb.json", R"({"version": 1, "root": {"name": "Climb"}})");
  write("Climb.json", R"({"version": 1, "root": {"name": "Climb"}})");
  struct Case {
    const char* path;
    const char* reason;
  };
  const char* const kOutside = " must name a file inside \"Prefabs/\" (no empty, \".\" or \"..\" parts)";
  const std::vector<Case> cases = {
      {"Prefabs/../Scenes/Climb", kOutside},
      {"Prefabs/./SettingsButton", kOutside},
      {"Prefabs//SettingsButton", kOutside},
      {"Prefabs/..", kOutside},
      {"Prefabs/", kOutside},
      {"Prefabs/..\\Climb", " has a backslash"},
      {"Scenes/Climb", " does not start with \"Prefabs/\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Going through a JSON value escapes the path when it is dumped. The case with one backslash
    // is written with two, so the text stays valid JSON and the path rule is what refuses it.
    const json path = c.path;
    const std::string reason = "template path \"" + std::string(c.path) + "\"" + c.reason;
    // Comparing the whole list also shows that one bad path gives one fault, with no second
    // complaint about a missing template.
    EXPECT_EQ(faults(R"({"version": 1, "objects": [{"template": )" + path.dump() + "}]}"),
              std::vector<std::string>{"test.json: /objects/0/template: " + reason});
    EXPECT_EQ(faults(sceneWith(R"({"type": "SceneProbe", "prefab": )" + path.dump() + "}")),
              std::vector<std::string>{"test.json: /objects/0/components/0/prefab: " + reason});
    // Each round must find its own message, not one left by the round before.
    logLines.clear();
    // Code gets a null pointer and a logged error for a bad path, where loading a file throws.
    EXPECT_EQ(engine->scenes().Instantiate(c.path), nullptr);
    EXPECT_TRUE(loggedContaining(Log::Level::Error, reason)) << (logLines.empty() ? "" : logLines.back().second);
  }
  // The plain path still passes, so the refusals above are not a rule that turns down all
  // templates.
  EXPECT_TRUE(faults(R"({"version": 1, "objects": [{"template": "Prefabs/SettingsButton"}]})").empty());
}

TEST_F(SceneTemplateTest, OverridesReachIntoTemplatesPlacedByTemplates) {
  // Dialog places the button template under the name "Inner", and its own probe refers through
  // that name into the other file.
  write("Prefabs/Dialog.json", R"({"version": 1, "root": {"name": "Dialog",
    "components": [{"type": "SceneProbe", "target": "Inner/Panel/NextButton"}],
    "children": [{"template": "Prefabs/SettingsButton", "name": "Inner"}]}})");
  // The override keys cross two template files: "Inner" is a child that Dialog places, and
  // "Inner/Panel/NextButton" lies inside the template placed there. Both keys start at the root of
  // Dialog.
  load(R"({"version": 1, "objects": [{"template": "Prefabs/Dialog", "overrides": {"children": {
    "Inner": {"components": {"SceneProbe": {"count": 8}}},
    "Inner/Panel/NextButton": {"active": false}}}}]})");
  ASSERT_TRUE(logged(Log::Level::Error).empty());
  GameObject* next = find("Dialog/Inner/Panel/NextButton");
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->activeSelf());
  auto* inner = find("Dialog/Inner")->GetComponent<SceneProbe>();
  EXPECT_EQ(inner->count, 8);
  // The button template wrote "Panel/NextButton" and Dialog wrote "Inner/Panel/NextButton"; each
  // is read from its own template's root, and both arrive at the same object.
  EXPECT_EQ(inner->target.get(), next);
  EXPECT_EQ(find("Dialog")->GetComponent<SceneProbe>()->target.get(), next);
}

TEST_F(SceneTemplateTest, InstantiateTemplateBuildsAndConstructsUnderTheParent) {
  loadPlacedScene();
  // Loading the scene has already woken the probes of both placements, so without this the front
  // of the journal would be theirs.
  SceneProbe::journal().clear();
  GameObject* canvas = find("Canvas");
  GameObject* made = engine->scenes().Instantiate("Prefabs/SettingsButton", &canvas->transform());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->transform().parent(), &canvas->transform());
  // By now three objects in the scene are called NextButton. The reference must lead to the new
  // one, not to one under an earlier placement.
  EXPECT_EQ(made->GetComponent<SceneProbe>()->target.get(), &made->transform().Find("Panel/NextButton")->gameObject());
  // No step has run yet: Instantiate itself wakes the new objects, and the root comes first.
  EXPECT_EQ(SceneProbe::journal().front(), "Awake SettingsButton");

  EXPECT_EQ(engine->scenes().Instantiate("Prefabs/Nope"), nullptr);
  const auto errors = logged(Log::Level::Error);
  // Exactly one error, so the successful call before it logged none.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Prefabs/Nope"), std::string::npos);
}

TEST_F(SceneTemplateTest, CopyOfALiveObjectKeepsItsCurrentStateAndRepointsInnerReferences) {
  loadPlacedScene();
  GameObject* canvas = find("Canvas");
  GameObject* settings = find("Canvas/Settings");
  GameObject* grill = find("Canvas/Grill");
  // Changes the live object away from its file data, so the copy shows which state is taken from
  // the object and which from the data.
  settings->transform().setAnchoredPosition({1, 2});
  settings->transform().setLocalRotation(15);
  find("Canvas/Settings/Panel/NextButton")->SetActive(true);
  // Set by code on the live component; the copy is expected not to carry it.
  settings->GetComponent<SceneProbe>()->count = 99;

  GameObject* copy = engine->scenes().Instantiate(*settings, &canvas->transform(), false);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, settings);
  EXPECT_EQ(copy->name(), "Settings");
  EXPECT_EQ(copy->transform().anchoredPosition(), (Vec2{1, 2}));
  EXPECT_FLOAT_EQ(copy->transform().localRotation(), 15);
  GameObject* copyNext = &copy->transform().Find("Panel/NextButton")->gameObject();
  EXPECT_TRUE(copyNext->activeSelf()) << "current active flags";
  auto* probe = copy->GetComponent<SceneProbe>();
  // 5 is the scene's override, not the 1 of the template nor the live 99. Code that needs the
  // current field values in a copy has to set them itself after the call.
  EXPECT_EQ(probe->count, 5) << "fields come from the data";
  EXPECT_EQ(probe->target.get(), copyNext) << "references into the subtree point into the copy";
  ASSERT_EQ(probe->targets.size(), 1u);
  // Grill lies outside the copied subtree, so there is no copy of it to point to and the original
  // stays the target.
  EXPECT_EQ(probe->targets[0].get(), grill) << "references out of it keep their targets";
  // The event's "." must mean the copy's root. If it still led to the source, the bump would be
  // counted on Settings, which is checked to stay at 0.
  probe->onDone->Invoke();
  EXPECT_EQ(probe->bumps, 1);
  EXPECT_EQ(settings->GetComponent<SceneProbe>()->bumps, 0);

  // A copy can be copied in turn, so it must keep its link to the scene data. A null parent makes
  // the result a root.
  GameObject* second = engine->scenes().Instantiate(*copy, nullptr, false);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->transform().parent(), nullptr);
  EXPECT_EQ(second->GetComponent<SceneProbe>()->target.get(),
            &second->transform().Find("Panel/NextButton")->gameObject());
  EXPECT_EQ(second->GetComponent<SceneProbe>()->targets[0].get(), grill);

  // An object made by code has no scene data to build from, so copying it gives null and an error.
  // That error is the sole one of the test, which means the two copies before it were made without
  // complaint.
  GameObject* byCode = world().CreateObject("ByCode");
  EXPECT_EQ(engine->scenes().Instantiate(*byCode, nullptr, false), nullptr);
  EXPECT_EQ(logged(Log::Level::Error).size(), 1u);
}

// The last argument decides which placement survives the move under a new parent: false keeps the
// local position, true keeps the place in the world.
TEST_F(SceneTemplateTest, CopyUnderAnotherParentKeepsLocalOrWorldPlacement) {
  load(
      R"({"version": 1, "objects": [{"name": "Thing", "position": [3, 4, 0]}, {"name": "Holder", "position": [1, 1, 0]}]})");
  GameObject* thing = find("Thing");
  Transform& holder = find("Holder")->transform();
  GameObject* local = engine->scenes().Instantiate(*thing, &holder, false);
  GameObject* stays = engine->scenes().Instantiate(*thing, &holder, true);
  ASSERT_TRUE(local && stays);
  EXPECT_EQ(local->transform().localPosition(), (Vec3{3, 4, 0}));
  // The world position (3, 4) is kept, so the local one is taken relative to Holder at (1, 1): 3 -
  // 1 = 2 and 4 - 1 = 3. The other copy keeps (3, 4) as its local position and so stands at (4, 5)
  // in the world.
  EXPECT_EQ(stays->transform().localPosition(), (Vec3{2, 3, 0}));
  EXPECT_EQ(stays->transform().parent(), &holder);
}

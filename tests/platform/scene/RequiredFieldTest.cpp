#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistration.h"
#include "platform/scene/SceneLoader.h"

namespace {

// A component that cannot work without its target, its name and at least one word.
class NeedyProbe : public eng::Behaviour {
  ENG_COMPONENT(NeedyProbe)
 public:
  eng::Ref<eng::GameObject> target;
  std::string label;
  std::vector<std::string> words;
  int count = 0;
};

}  // namespace

ENG_TYPE(NeedyProbe, eng::Behaviour) {
  b.field("target", &NeedyProbe::target).required();
  b.field("label", &NeedyProbe::label).required();
  b.field("words", &NeedyProbe::words).required();
  b.field("count", &NeedyProbe::count);
}

namespace {

constexpr const char* kFull = R"("target": "Spot", "label": "x", "words": ["a"])";

std::string sceneWith(const std::string& fields) {
  return R"({"version": 1, "objects": [{"name": "Spot"}, {"name": "Needy", "components": [{"type": "NeedyProbe")" +
         (fields.empty() ? "" : ", " + fields) + "}]}]}";
}

// A template whose probe leaves everything to the file that places it.
const std::map<std::string, std::string> kTemplates = {
    {"Prefabs/Needy", R"({"version": 1, "root": {"name": "Needy", "children": [{"name": "Spot"}],
                          "components": [{"type": "NeedyProbe", "count": 2}]}})"},
};

eng::SceneSource source() {
  eng::SceneSource s;
  s.readTemplate = [](const std::string& path) -> std::optional<eng::SceneSource::File> {
    auto it = kTemplates.find(path);
    if (it == kTemplates.end()) return std::nullopt;
    return eng::SceneSource::File{path + ".json", it->second};
  };
  return s;
}

std::string faultsOf(eng::SceneFileKind kind, const std::string& file, const std::string& text,
                     const std::string& self = "") {
  std::string out;
  for (const eng::SceneFault& f : eng::validateSceneFile(kind, file, text, source(), self)) out += f.text() + "\n";
  return out;
}

std::string missing(const char* field) {
  return std::string("Scenes/S.json: /objects/1/components/0: missing \"") + field +
         "\" (NeedyProbe cannot work without it)\n";
}

// Unset, null and empty all count as missing; each is reported at the component, once per field.
TEST(RequiredFieldTest, AComponentWithoutWhatItNeedsIsRefusedAtItsPlace) {
  struct Case {
    std::string fields;
    std::string faults;
  };
  const Case cases[] = {
      {kFull, ""},
      {R"("label": "x", "words": ["a"])", missing("target")},
      {R"("target": null, "label": "x", "words": ["a"])", missing("target")},
      {R"("target": "Spot", "label": "", "words": ["a"])", missing("label")},
      {R"("target": "Spot", "label": "x", "words": [])", missing("words")},
      {"", missing("target") + missing("label") + missing("words")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(faultsOf(eng::SceneFileKind::Scene, "Scenes/S.json", sceneWith(c.fields)), c.faults) << c.fields;
}

// A template alone may leave its needs to its placements; a placement that fills them passes, one
// that does not is refused at the template's component.
TEST(RequiredFieldTest, ATemplateLeavesItsNeedsToThePlacement) {
  EXPECT_EQ(
      faultsOf(eng::SceneFileKind::Template, "Prefabs/Needy.json", kTemplates.at("Prefabs/Needy"), "Prefabs/Needy"),
      "");
  const std::string filled = R"({"version": 1, "objects": [{"template": "Prefabs/Needy", "overrides": {"components":
      {"NeedyProbe": {"target": "Needy/Spot", "label": "x", "words": ["a"]}}}}]})";
  EXPECT_EQ(faultsOf(eng::SceneFileKind::Scene, "Scenes/S.json", filled), "");
  const std::string partly = R"({"version": 1, "objects": [{"template": "Prefabs/Needy", "overrides": {"components":
      {"NeedyProbe": {"target": "Needy/Spot", "label": "x"}}}}]})";
  EXPECT_EQ(faultsOf(eng::SceneFileKind::Scene, "Scenes/S.json", partly),
            "Prefabs/Needy.json: /root/components/0: missing \"words\" (NeedyProbe cannot work without it)\n");
}

}  // namespace

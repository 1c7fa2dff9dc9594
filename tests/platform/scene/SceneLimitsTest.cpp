#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/scene/SceneLoader.h"

namespace {

// Template files by path, as a source for the compiler.
eng::SceneSource sourceOf(const std::map<std::string, std::string>& files) {
  eng::SceneSource source;
  source.readTemplate = [&files](const std::string& path) -> std::optional<eng::SceneSource::File> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return eng::SceneSource::File{path + ".json", it->second};
  };
  return source;
}

// Templates that each place the next twice would expand to 2^21 objects: the scene is refused at
// the cap with the chain of templates that got it there, after a bounded amount of work.
TEST(SceneLimitsTest, TemplatesThatExpandExponentiallyAreRefusedNamingTheChain) {
  std::map<std::string, std::string> files;
  for (int i = 0; i < 21; ++i) {
    const std::string next = "Prefabs/T" + std::to_string(i + 1);
    files["Prefabs/T" + std::to_string(i)] =
        i == 20 ? R"({"version": 1, "root": {"name": "Leaf"}})"
                : R"({"version": 1, "root": {"name": "N", "children": [{"template": ")" + next +
                      R"("}, {"template": ")" + next + R"("}]}})";
  }
  const auto faults =
      eng::validateSceneFile(eng::SceneFileKind::Scene, "Scenes/Boom.json",
                             R"({"version": 1, "objects": [{"template": "Prefabs/T0"}]})", sourceOf(files));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(
      faults[0].reason.find("the scene expands to more than 20000 objects (templates: Prefabs/T0 placed at "
                            "Scenes/Boom.json: /objects/0 -> Prefabs/T1 placed at Prefabs/T0.json: /root/children/0"),
      std::string::npos)
      << faults[0].text();
}

// An overflow met inside a template is reported in that template's file, with every placement that
// led there; a template read on its own says the template is what grows too large.
TEST(SceneLimitsTest, AnOverflowInsideATemplateNamesTheTemplateAndWhereItIsPlaced) {
  std::string kids;
  for (int i = 0; i < 20001; ++i) kids += std::string(i ? ", " : "") + R"({"name": "K)" + std::to_string(i) + "\"}";
  const std::map<std::string, std::string> files = {
      {"Prefabs/Big", R"({"version": 1, "root": {"name": "Big", "children": [)" + kids + "]}}"},
      {"Prefabs/Mid", R"({"version": 1, "root": {"name": "Mid", "children": [{"template": "Prefabs/Big"}]}})"},
  };
  struct Case {
    eng::SceneFileKind kind;
    std::string file, text, self, fault;
  };
  const std::string scene = R"({"version": 1, "objects": [{"name": "A"}, {"name": "H", "children": [
      {"template": "Prefabs/Mid"}]}]})";
  const std::vector<Case> cases = {
      {eng::SceneFileKind::Scene, "Scenes/Over.json", scene, "",
       "Prefabs/Big.json: /root/children/19996: the scene expands to more than 20000 objects (templates: Prefabs/Mid "
       "placed at Scenes/Over.json: /objects/1/children/0 -> Prefabs/Big placed at Prefabs/Mid.json: "
       "/root/children/0)"},
      {eng::SceneFileKind::Template, "Prefabs/Mid.json", files.at("Prefabs/Mid"), "Prefabs/Mid",
       "Prefabs/Big.json: /root/children/19998: the template expands to more than 20000 objects (templates: "
       "Prefabs/Mid -> Prefabs/Big placed at Prefabs/Mid.json: /root/children/0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto faults = eng::validateSceneFile(c.kind, c.file, c.text, sourceOf(files), c.self);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].text(), c.fault);
  }
}

// Counts and rates whose every unit costs memory are refused past a bound, where the check sees them.
TEST(SceneLimitsTest, ParticleCountsAndRatesPastTheirBoundAreRefused) {
  const auto faults = eng::validateSceneFile(eng::SceneFileKind::Scene, "Scenes/Sparks.json",
                                             R"({"version": 1, "objects": [{"name": "S", "components": [
      {"type": "ParticleSystem", "maxParticles": 2147483647, "emissionRate": 1e30, "burstCount": 10001}]}]})",
                                             sourceOf({}));
  std::vector<std::string> texts;
  for (const auto& f : faults) texts.push_back(f.text());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Scenes/Sparks.json: /objects/0/components/0/burstCount: 10001 is out of range: an integer "
                       "from -2147483648 to 10000",
                       "Scenes/Sparks.json: /objects/0/components/0/emissionRate: 1e+30 is out of range: a number "
                       "of at most 10000 either way",
                       "Scenes/Sparks.json: /objects/0/components/0/maxParticles: 2147483647 is out of range: an "
                       "integer from -2147483648 to 10000"}));
}

}  // namespace

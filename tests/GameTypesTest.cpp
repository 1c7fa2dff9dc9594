/*
 * Feeds the scene validator one generated scene per component type, with a single object carrying
 * that component and no fields set, and compares the fault texts with one expected line for each
 * needed field. A component that gains or loses a required field needs its row in the table
 * changed too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/scene/SceneLoader.h"

namespace {

// What each of the game's components cannot work without: a scene that places one bare is refused
// once for each, at the component, with the field's name.
TEST(GameTypesTest, EachComponentIsRefusedWithoutTheFieldsItCannotWorkWithout) {
  struct Case {
    const char* type;
    std::vector<const char*> needs;
  };
  // Joined by `plus` to a station's own fields; types that need only one of the two, such as
  // BurgerDressingScene or StackingHints, list it themselves.
  const std::vector<const char*> station = {"help", "settingsButton"};
  auto plus = [](std::vector<const char*> a, std::vector<const char*> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"HammerScene", plus(station, {"meat", "hammeredMeat", "hammer"})},
      {"MarinatingScene", plus(station, {"plate", "marinatedChicken", "ingredients"})},
      {"MinceMixingScene", plus(station, {"plate", "mince", "minceWithSpices", "ingredients", "inBowlIgredients"})},
      {"PattyMakingScene", plus(station, {"spoon", "mince", "patty"})},
      {"GrillScene", plus(station, {"plate", "item", "progressBarFiller", "progressBarFillerItem"})},
      {"TestStationScene", plus(station, {"sausage", "plate"})},
      {"BurgerDressingScene", {"burger", "settingsButton"}},
      {"DressingScene", {"table", "settingsButton"}},
      {"FinalScene", {"refTable", "dialogs"}},
      {"DecorationItem", {"itemName", "gridElement", "respectiveItem"}},
      {"StackingHints", {"help", "stacking"}},
      {"MatchRect", {"target"}},
      {"SelectionScene", {"menu"}},
      {"ParentalGate", {"question", "keys", "answer"}},
      {"LoadingScene", {"loadingSprites"}},
      {"SandboxScene", {"picture", "target"}},
  };
  for (const Case& c : cases) {
    const std::string file = std::string("Scenes/") + c.type + ".json";
    const std::string text = R"({"version": 1, "objects": [{"name": "SceneManager", "components": [{"type": ")" +
                             std::string(c.type) + R"("}]}]})";
    // Sets, so the order in which faults are reported does not matter, while a missing or an extra
    // fault text still fails the comparison.
    std::set<std::string> got, want;
    for (const eng::SceneFault& f : eng::validateSceneFile(eng::SceneFileKind::Scene, file, text, {}))
      got.insert(f.text());
    // Both indexes are 0 because the scene has one object with one component. SelectionScene, for
    // example, expects a single line that names "menu".
    for (const char* field : c.needs)
      want.insert(file + ": /objects/0/components/0: missing \"" + field + "\" (" + c.type +
                  " cannot work without it)");
    EXPECT_EQ(got, want) << c.type;
  }
}

}  // namespace

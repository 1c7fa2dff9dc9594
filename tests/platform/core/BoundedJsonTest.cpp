#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/BoundedJson.h"
#include "platform/runner/harness/Script.h"
#include "platform/scene/SceneLoader.h"

namespace {

std::string nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// Outside JSON with a number no double holds or nesting past the limit is refused with a reason,
// whichever reader meets it, and never aborts or overflows the stack.
TEST(BoundedJsonTest, HugeNumbersAndDeepNestingAreRefusedWithAReason) {
  struct Case {
    const char* label;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"huge number", R"({"version": 1, "objects": [{"name": "A", "position": [1e400, 0]}]})", "number overflow"},
      {"deep arrays", nested(100000, "[", "1", "]"), "nested deeper than"},
      {"deep children",
       R"({"version": 1, "objects": [)" + nested(10000, R"({"name": "A", "children": [)", "", "]}") + "]}",
       "nested deeper than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_THROW(eng::parseBoundedJson(c.text), std::exception);
    const auto faults = eng::validateSceneFile(eng::SceneFileKind::Scene, "Scenes/X.json", c.text, {});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].reason.find(c.reason), std::string::npos) << faults[0].text();
    std::string error;
    EXPECT_FALSE(eng::parseScript(c.text, error).has_value());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Depth up to the limit reads.
  EXPECT_NO_THROW(eng::parseBoundedJson(nested(eng::kMaxJsonDepth, "[", "1", "]")));
}

}  // namespace

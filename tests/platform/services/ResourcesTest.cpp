#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/services/Resources.h"
#include "support/EngineTest.h"

using namespace eng;

class ResourcesTest : public EngineTest {};

TEST_F(ResourcesTest, AMissingResourceLogsOneLineNamingItAndGivesNothing) {
  Resources res((dir / "none").string());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(res.sprite("GameImages/Burger/2"), nullptr);
    EXPECT_EQ(res.clip("Sounds/undo"), nullptr);
  }
  const auto errors = logged(Log::Level::Error);
  ASSERT_EQ(errors.size(), 2u) << "one line per path, however often it is asked for";
  EXPECT_EQ(errors[0], "missing sprite resource \"GameImages/Burger/2\"");
  EXPECT_EQ(errors[1], "missing sound resource \"Sounds/undo\"");
}

TEST_F(ResourcesTest, SpritesMeasureHalfTheirPixelsInCanvasUnits) {
  auto sprite = engine->resources().sprite("Sandbox/Steak");
  ASSERT_NE(sprite, nullptr) << "built resources are needed: build the assets target";
  EXPECT_EQ(sprite->nativeSize().x, sprite->texture()->width() / 2.f);
  EXPECT_EQ(engine->resources().sprite("Sandbox/Steak"), sprite) << "loaded once, then cached";
}

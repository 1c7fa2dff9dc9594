#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// A file that is there but cannot be used is named as damaged, not missing; a picture that claims
// a huge size is refused from its header, before any decoding.
TEST_F(ResourcesTest, ADamagedOrHugePictureAndADamagedSoundAreReportedAsDamaged) {
  namespace fs = std::filesystem;
  const fs::path root = dir / "res";
  fs::create_directories(root / "Bad");
  // A PNG signature and an IHDR chunk that declares 60000 x 60000 pixels, and nothing else.
  const unsigned char huge[] = {0x89, 'P',  'N',  'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                0,    0xEA, 0x60, 0,   0,    0xEA, 0x60, 8,    6, 0, 0, 0,  0,   0,   0,   0,   0};
  std::ofstream(root / "Bad/Huge.png", std::ios::binary).write(reinterpret_cast<const char*>(huge), sizeof huge);
  std::ofstream(root / "Bad/Garbage.png", std::ios::binary) << "not a picture at all";
  std::ofstream(root / "Bad/Noise.wav", std::ios::binary) << "RIFF....WAVEjunk";
  eng::Resources resources(root.string());
  EXPECT_EQ(resources.sprite("Bad/Huge"), nullptr);
  EXPECT_EQ(resources.sprite("Bad/Garbage"), nullptr);
  EXPECT_EQ(resources.clip("Bad/Noise"), nullptr);
  const auto errors = logged(eng::Log::Level::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].rfind("damaged sprite resource \"Bad/Huge\"", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("damaged sprite resource \"Bad/Garbage\"", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("damaged sound resource \"Bad/Noise\"", 0), 0u) << errors[2];
}

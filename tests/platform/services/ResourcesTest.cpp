#include <gtest/gtest.h>
#include <webp/encode.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/image/JpegEncoder.h"
#include "platform/image/PngEncoder.h"
#include "platform/render/Texture.h"
#include "platform/services/Resources.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

std::vector<std::uint8_t> webp(const std::vector<std::uint8_t>& rgba, int w, int h) {
  std::uint8_t* out = nullptr;
  const size_t size = WebPEncodeLosslessRGBA(rgba.data(), w, h, w * 4, &out);
  std::vector<std::uint8_t> bytes(out, out + size);
  WebPFree(out);
  return bytes;
}

}  // namespace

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

// The built art: each set's pictures measure their pixels over the set's density, so a sprite has
// the same canvas size whichever set loads; a picture with transparency comes as WebP, opaque
// backgrounds as WebP or JPEG (whichever packed smaller), as wide as the widest screen they cover
// (1680 x 720 canvas units).
TEST_F(ResourcesTest, BuiltSpritesHaveTheSameCanvasSizeInBothSets) {
  namespace fs = std::filesystem;
  const struct {
    const char* path;
    Vec2 size;
    std::vector<const char*> exts;
  } cases[] = {{"Sandbox/Steak", {220, 160}, {".webp"}},
               {"Shell/Menu/Background", {1680, 720}, {".webp", ".jpg"}},
               {"Station/Grill/Background", {1680, 720}, {".webp", ".jpg"}},
               {"Shell/Splash/Background", {1680, 720}, {".webp", ".jpg"}}};
  Resources low(SIZZLE_RESOURCE_DIR, 1), high(SIZZLE_RESOURCE_DIR, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    for (const fs::path& set : {fs::path(SIZZLE_RESOURCE_DIR), fs::path(SIZZLE_RESOURCE_DIR) / "2x"}) {
      int found = 0;
      for (const char* ext : {".webp", ".jpg", ".png"})
        if (fs::is_regular_file(set / (std::string(c.path) + ext))) {
          ++found;
          EXPECT_NE(std::find(c.exts.begin(), c.exts.end(), std::string_view(ext)), c.exts.end()) << ext;
        }
      EXPECT_EQ(found, 1) << "one file a picture in each set, no stale twin";
    }
    auto a = low.sprite(c.path), b = high.sprite(c.path);
    ASSERT_NE(a, nullptr) << "built resources are needed: build the assets target";
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->nativeSize().x, a->texture()->width());
    EXPECT_EQ(b->texture()->width(), 2 * a->texture()->width());
    EXPECT_EQ(b->texture()->height(), 2 * a->texture()->height());
    EXPECT_EQ(a->nativeSize().x, b->nativeSize().x);
    EXPECT_EQ(a->nativeSize().y, b->nativeSize().y);
    EXPECT_EQ(a->nativeSize().x, c.size.x);
    EXPECT_EQ(a->nativeSize().y, c.size.y);
  }
  EXPECT_EQ(engine->resources().artDensity(), 1) << "headless tests on a 720p screen take 1x";
  EXPECT_EQ(engine->resources().sprite("Sandbox/Steak"), engine->resources().sprite("Sandbox/Steak"))
      << "loaded once, then cached";
}

// A picture is taken from the asked-for set, else from the other one, WebP, JPEG or PNG, under its own
// name or its alias, and measures the same in canvas units wherever it came from.
TEST_F(ResourcesTest, APictureComesFromTheAskedSetElseTheOther) {
  namespace fs = std::filesystem;
  const fs::path root = dir / "res";
  const auto picture = [&](const std::string& file, int w, int h) {
    fs::create_directories((root / file).parent_path());
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    const auto ext = fs::path(file).extension();
    const std::vector<std::uint8_t> bytes = ext == ".jpg"    ? JpegEncoder::encode(rgba, w, h, 90)
                                            : ext == ".webp" ? webp(rgba, w, h)
                                                             : PngEncoder::encode(rgba, w, h);
    std::ofstream(root / file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  picture("Art/Both.png", 10, 6);
  picture("2x/Art/Both.png", 20, 12);
  picture("Art/Back.jpg", 16, 8);
  picture("2x/Art/Back.jpg", 32, 16);
  picture("Art/LowOnly.png", 10, 6);
  picture("2x/Art/HighOnly.jpg", 20, 12);
  picture("Art/Clear.webp", 12, 4);
  picture("2x/Art/Clear.webp", 24, 8);
  fs::create_directories(root / "Aliases");
  std::ofstream(root / "Aliases/names.json") << R"({"Old/Back": "Art/Back", "Old/HighOnly": "Art/HighOnly"})";
  const struct {
    const char* path;
    int density, pixelsWide;
    Vec2 size;
  } cases[] = {
      {"Art/Both", 1, 10, {10, 6}},     {"Art/Both", 2, 20, {10, 6}},     {"Art/Back", 1, 16, {16, 8}},
      {"Art/Back", 2, 32, {16, 8}},     {"Old/Back", 2, 32, {16, 8}},     {"Art/LowOnly", 2, 10, {10, 6}},
      {"Art/HighOnly", 1, 20, {10, 6}}, {"Old/HighOnly", 1, 20, {10, 6}}, {"Art/Clear", 1, 12, {12, 4}},
      {"Art/Clear", 2, 24, {12, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.density) + "x");
    Resources res(root.string(), c.density);
    EXPECT_TRUE(res.hasSprite(c.path));
    auto sprite = res.sprite(c.path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->width(), c.pixelsWide);
    EXPECT_EQ(sprite->nativeSize().x, c.size.x);
    EXPECT_EQ(sprite->nativeSize().y, c.size.y);
  }
  EXPECT_FALSE(Resources(root.string(), 2).hasSprite("Art/None"));
  Resources both(root.string(), 2);
  EXPECT_EQ(both.sprite("Old/Back")->texture(), both.sprite("Art/Back")->texture())
      << "a file held under two names is decoded once";
  EXPECT_TRUE(logged(Log::Level::Error).empty());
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
  // A JPEG's start, then junk; and a real JPEG whose frame header is patched to 60000 x 60000.
  std::ofstream(root / "Bad/Broken.jpg", std::ios::binary) << "\xFF\xD8\xFF\xE0 junk, no frame";
  std::vector<std::uint8_t> jpeg = JpegEncoder::encode(std::vector<std::uint8_t>(8 * 8 * 4, 200), 8, 8, 90);
  for (size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // SOF0: length, precision, then height and width
      jpeg[i + 5] = jpeg[i + 7] = 0xEA;
      jpeg[i + 6] = jpeg[i + 8] = 0x60;
      break;
    }
  std::ofstream(root / "Bad/HugeJpeg.jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
  // A WebP cut short, and one whose header claims 16384 x 16384 (14 bits each, less one).
  std::vector<std::uint8_t> small = webp(std::vector<std::uint8_t>(8 * 8 * 4, 200), 8, 8);
  std::ofstream(root / "Bad/CutWebp.webp", std::ios::binary)
      .write(reinterpret_cast<const char*>(small.data()), static_cast<long>(small.size() / 2));
  ASSERT_EQ(std::string(small.begin() + 12, small.begin() + 16), "VP8L");
  small[21] = small[22] = small[23] = 0xFF;
  small[24] = static_cast<std::uint8_t>((small[24] & 0xF0) | 0x0F);
  std::ofstream(root / "Bad/HugeWebp.webp", std::ios::binary)
      .write(reinterpret_cast<const char*>(small.data()), static_cast<long>(small.size()));
  std::ofstream(root / "Bad/Noise.wav", std::ios::binary) << "RIFF....WAVEjunk";
  eng::Resources resources(root.string());
  EXPECT_EQ(resources.sprite("Bad/Huge"), nullptr);
  EXPECT_EQ(resources.sprite("Bad/Garbage"), nullptr);
  EXPECT_EQ(resources.clip("Bad/Noise"), nullptr);
  EXPECT_EQ(resources.sprite("Bad/Broken"), nullptr);
  EXPECT_EQ(resources.sprite("Bad/HugeJpeg"), nullptr);
  EXPECT_EQ(resources.sprite("Bad/CutWebp"), nullptr);
  EXPECT_EQ(resources.sprite("Bad/HugeWebp"), nullptr);
  const auto errors = logged(eng::Log::Level::Error);
  ASSERT_EQ(errors.size(), 7u);
  EXPECT_EQ(errors[0].rfind("damaged sprite resource \"Bad/Huge\"", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("damaged sprite resource \"Bad/Garbage\"", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("damaged sound resource \"Bad/Noise\"", 0), 0u) << errors[2];
  EXPECT_EQ(errors[3].rfind("damaged sprite resource \"Bad/Broken\"", 0), 0u) << errors[3];
  EXPECT_EQ(errors[4].rfind("damaged sprite resource \"Bad/HugeJpeg\"", 0), 0u) << errors[4];
  EXPECT_EQ(errors[5].rfind("damaged sprite resource \"Bad/CutWebp\"", 0), 0u) << errors[5];
  EXPECT_EQ(errors[6].rfind("damaged sprite resource \"Bad/HugeWebp\"", 0), 0u) << errors[6];
}

// Pictures asked for together decode side by side and land in the cache as if asked for one by
// one: an already held one is not decoded again, a repeated path gives the same sprite, a missing
// one is reported once.
TEST_F(ResourcesTest, PicturesAskedForTogetherAreTheSpritesAskedForOneByOne) {
  namespace fs = std::filesystem;
  const fs::path root = dir / "res";
  fs::create_directories(root / "Art");
  for (const char* name : {"A", "B", "C"}) {
    const std::vector<std::uint8_t> bytes = webp(std::vector<std::uint8_t>(6 * 4 * 4, 90), 6, 4);
    std::ofstream(root / "Art" / (std::string(name) + ".webp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  Resources res(root.string());
  const SpritePtr held = res.sprite("Art/A");
  const auto got = res.sprites({"Art/A", "Art/B", "Art/None", "Art/C", "Art/B"});
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0], held);
  EXPECT_EQ(got[1], got[4]);
  EXPECT_EQ(got[2], nullptr);
  for (const char* path : {"Art/B", "Art/C"}) {
    EXPECT_EQ(res.sprite(path), got[path[4] == 'B' ? 1 : 3]);
    EXPECT_EQ(res.sprite(path)->texture()->width(), 6);
  }
  EXPECT_EQ(logged(Log::Level::Error), (std::vector<std::string>{"missing sprite resource \"Art/None\""}));
}

// The first scene's pictures decode while the window opens: what is asked for afterwards, alone or
// together, takes that decode, and a picture never asked for is freed with the resources (the
// sanitizers' run finds it if not).
TEST_F(ResourcesTest, PicturesDecodedAheadAreTheOnesAskedForLater) {
  namespace fs = std::filesystem;
  const fs::path root = dir / "res";
  fs::create_directories(root / "Art");
  for (const char* name : {"A", "B", "C", "D"}) {
    const std::vector<std::uint8_t> bytes = webp(std::vector<std::uint8_t>(6 * 4 * 4, 90), 6, 4);
    std::ofstream(root / "Art" / (std::string(name) + ".webp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  {
    Resources res(root.string());
    res.decodeAhead({"Art/A", "Art/B", "Art/C", "Art/D", "Art/None", "Art/A"});
    const SpritePtr a = res.sprite("Art/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->texture()->width(), 6);
    const auto together = res.sprites({"Art/B", "Art/A", "Art/C"});
    ASSERT_EQ(together.size(), 3u);
    EXPECT_EQ(together[1], a);
    for (const SpritePtr& s : together) {
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->texture()->height(), 4);
    }
    EXPECT_EQ(res.cachedSprites(), 3u);  // Art/D was never asked for
  }
  EXPECT_TRUE(logged(Log::Level::Error).empty());
}

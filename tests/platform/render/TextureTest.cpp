#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/image/PixelSprite.h"
#include "platform/image/PngEncoder.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// A software renderer drawing into its own 4 x 2 surface, as a window's or a screenshot's would.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    Texture::forgetUploads();  // the renderer's textures go with it
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The red of the top-left pixel after drawing the texture over the whole target.
  int redAfterDrawing(SDL_Texture* texture) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return static_cast<const Uint8*>(surface->pixels)[0];
  }
};

const std::vector<std::uint8_t> kRed = [] {
  std::vector<std::uint8_t> rgba(4 * 2 * 4, 255);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i + 1] = rgba[i + 2] = 0;
  return rgba;
}();

}  // namespace

class TextureTest : public EngineTest {};

// A window keeps the pixels it was given, so a picture that can be read again from its file keeps
// no copy of its own.
TEST_F(TextureTest, APictureFromAFileKeepsOneCopyOfItsPixels) {
  const auto file = (dir / "red.png").string();
  const std::vector<std::uint8_t> png = PngEncoder::encode(kRed, 4, 2);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  TexturePtr t = Texture::load(file);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->heldBytes(), 4u * 2 * 4);

  Target window, another;
  SDL_Texture* held = t->uploaded(window.renderer);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(t->surface(), nullptr);
  EXPECT_EQ(t->heldBytes(), 0u);
  EXPECT_EQ(t->width(), 4) << "the size stays for layout and texture coordinates";
  EXPECT_EQ(window.redAfterDrawing(held), 255);

  SDL_Texture* again = t->uploaded(another.renderer);
  ASSERT_NE(again, nullptr) << "another renderer reads the file again";
  EXPECT_EQ(another.redAfterDrawing(again), 255);
  EXPECT_EQ(t->heldBytes(), 0u);
}

// The snapshot's picture is read back for saving after it is shown: pixels made in memory stay.
TEST_F(TextureTest, PixelsMadeInMemoryStayAfterAWindowHoldsThem) {
  TexturePtr t = PixelSprite::texture(kRed, 4, 2);
  ASSERT_NE(t, nullptr);
  Target window;
  ASSERT_NE(t->uploaded(window.renderer), nullptr);
  EXPECT_EQ(PixelSprite::pixels(*t), kRed);
}

/*
 * Checks the way from raw RGBA bytes to a texture and on to a sprite covering all of it, including
 * reading the same bytes back. Bad input gives null at either stage.
 */
#include "platform/image/PixelSprite.h"
#include "support/EngineTest.h"

using namespace eng;

class PixelSpriteTest : public EngineTest {};

TEST_F(PixelSpriteTest, ATextureKeepsItsPixelsAndTheWholeSpriteCoversIt) {
  std::vector<std::uint8_t> rgba(5 * 3 * 4);
  // The pattern wraps at 256 and also varies alpha, so swapped channels or colours multiplied by
  // alpha would show.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7);
  TexturePtr t = PixelSprite::texture(rgba, 5, 3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 5);
  EXPECT_EQ(t->height(), 3);
  EXPECT_EQ(PixelSprite::pixels(*t), rgba);
  auto sprite = PixelSprite::whole(t);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), t);
  EXPECT_EQ(sprite->pixels().w, 5);
  EXPECT_EQ(sprite->pixels().h, 3);
  EXPECT_EQ(sprite->nativeSize().x, 5);
  EXPECT_EQ(sprite->nativeSize().y, 3);
}

TEST_F(PixelSpriteTest, MismatchedPixelsGiveNoTextureAndNoSprite) {
  // A 2 by 2 image needs 16 bytes, not 10.
  EXPECT_EQ(PixelSprite::texture(std::vector<std::uint8_t>(10), 2, 2), nullptr);
  EXPECT_EQ(logged(Log::Level::Error).size(), 1u);
  EXPECT_EQ(PixelSprite::whole(nullptr), nullptr);
}

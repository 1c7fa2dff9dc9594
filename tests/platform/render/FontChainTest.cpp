#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/render/Font.h"
#include "platform/render/FontChain.h"
#include "platform/services/Resources.h"

namespace {

// The built resources' fonts: Comic Neue first, then the fallbacks cut for the translations.
class FontChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    comic = resources.font("Fonts/ComicNeue-Bold");
    ASSERT_TRUE(comic);
    fallbacks = resources.fontFallbacks();
    ASSERT_EQ(fallbacks.size(), 2u);
  }
  eng::FontChain chain() const {
    std::vector<eng::FontPtr> fonts{comic};
    fonts.insert(fonts.end(), fallbacks.begin(), fallbacks.end());
    return eng::FontChain(fonts);
  }
  static int width(const eng::FontPtr& font, const char* text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font->at(40), text, &w, &h);
    return w;
  }
  eng::Resources resources{SIZZLE_RESOURCE_DIR};
  eng::FontPtr comic;
  std::vector<eng::FontPtr> fallbacks;
};

TEST_F(FontChainTest, ALetterTheFirstFontLacksIsWrittenInTheNextThatHasIt) {
  // Comic Neue has the Latin and Polish letters, not Turkish ğ, Cyrillic or Chinese.
  EXPECT_EQ(chain().measure("zażółć", 40, 10000).width, width(comic, "zażółć"));
  EXPECT_EQ(chain().measure("ğ", 40, 10000).width, width(fallbacks[0], "ğ"));
  EXPECT_EQ(chain().measure("Да", 40, 10000).width, width(fallbacks[0], "Да"));
  EXPECT_EQ(chain().measure("广告", 40, 10000).width, width(fallbacks[1], "广告"));
  // A word mixes them: each letter in the first font that has it.
  EXPECT_EQ(chain().measure("dağ", 40, 10000).width, width(comic, "da") + width(fallbacks[0], "ğ"));
  SDL_Surface* s = chain().render("Doğru 广告", 40, 10000, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, chain().measure("Doğru 广告", 40, 10000).width);
  SDL_FreeSurface(s);
}

TEST_F(FontChainTest, LinesWrapAtSpacesAndBetweenChineseCharactersButNeverInsideTheirMarks) {
  const eng::FontChain fonts = chain();
  const auto one = fonts.measure("grown ups", 40, 10000);
  EXPECT_EQ(one.lines, 1);
  const auto two = fonts.measure("grown ups", 40, one.width - 1);
  EXPECT_EQ(two.lines, 2);
  EXPECT_LT(two.width, one.width);
  EXPECT_EQ(fonts.measure("a\nb", 40, 10000).lines, 2);
  // Six characters in the room of four: two lines, neither wider than the room.
  const int four = fonts.measure("照片已保", 40, 10000).width;
  const auto chinese = fonts.measure("照片已保存到", 40, four);
  EXPECT_EQ(chinese.lines, 2);
  EXPECT_LE(chinese.width, four);
  // A full stop that would start the second line takes the character before it along.
  const auto mark = fonts.measure("照片已保。", 40, four);
  EXPECT_EQ(mark.lines, 2);
  EXPECT_EQ(mark.width, fonts.measure("照片已", 40, 10000).width);
  // And an opening bracket that would end the first line goes down to the character it opens.
  const auto bracket = fonts.measure("照片已（保", 40, four);
  EXPECT_EQ(bracket.lines, 2);
  EXPECT_EQ(bracket.width, fonts.measure("照片已", 40, 10000).width);
  // A word wider than the room sticks out, and the layout says so.
  const auto wide = fonts.measure("Datenschutzerklärung", 40, 100);
  EXPECT_EQ(wide.lines, 1);
  EXPECT_GT(wide.widestWord, 100);
}

}  // namespace

/*
 * Toggles a window to fullscreen, then starts the engine again to see that the choice came back
 * from the prefs. A last start asks for fullscreen itself, which must change the window and leave
 * the stored value alone.
 */
#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/render/WindowMode.h"
#include "platform/services/Prefs.h"
#include "support/EngineTest.h"

using namespace eng;

// A real window (the dummy video driver in the suite, a display when there is one).
class WindowModeTest : public EngineTest {
 protected:
  bool openWindow(bool askedForFullscreen = false) {
    EngineOptions options;
    options.fullscreen = askedForFullscreen;
    return startWindowedEngine(options);
  }
  // The default of -1 tells a key that was never written from a stored 0 (windowed) or 1
  // (fullscreen).
  int stored() { return engine->prefs().GetInt(WindowMode::kFullscreenKey, -1); }
};

TEST_F(WindowModeTest, F11SwitchesTheWindowAndTheNextStartOpensAsItWasLeft) {
  if (!openWindow()) GTEST_SKIP() << "no window can be opened here";
  EXPECT_FALSE(engine->renderer().fullscreen());
  WindowMode::toggle(*engine);
  EXPECT_TRUE(engine->renderer().fullscreen());
  EXPECT_EQ(stored(), 1);

  ASSERT_TRUE(openWindow());
  EXPECT_TRUE(engine->renderer().fullscreen()) << "opens as it was left";
  WindowMode::toggle(*engine);
  EXPECT_FALSE(engine->renderer().fullscreen());
  EXPECT_EQ(stored(), 0);

  ASSERT_TRUE(openWindow(true));
  EXPECT_TRUE(engine->renderer().fullscreen()) << "--fullscreen asks for it whatever is stored";
  EXPECT_EQ(stored(), 0) << "for that run only";
}

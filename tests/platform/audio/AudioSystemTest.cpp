#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineTest.h"
#include "support/RecordingMixer.h"
#include "support/SilentWav.h"

using namespace eng;

class AudioSystemTest : public EngineTest {
 protected:
  // A second of silence.
  ClipPtr silence() {
    const auto file = dir / "hum.wav";
    writeSilentWav(file, 1);
    std::string why;
    return AudioClip::load(file.string(), "Sounds/hum", why);
  }
};

// The engine's teardown closes the device on a thread of its own while the window closes: whether
// the close was begun early or only by the engine, every voice is halted, the sound system is let
// go, and the next engine opens the device and plays again.
TEST_F(AudioSystemTest, AClosedDeviceHaltsEveryVoiceAndOpensAgainForTheNextEngine) {
  RecordingMixer mixer;
  if (!mixer.available()) GTEST_SKIP() << "no mixer library";
  for (const bool early : {true, false}) {
    SCOPED_TRACE(early ? "close begun before the teardown" : "close begun by the teardown");
    startEngine();
    if (!engine->audio().isOpen()) GTEST_SKIP() << "no sound device opened";
    const ClipPtr clip = silence();
    ASSERT_TRUE(clip);
    VoiceStart loop;
    loop.loop = true;
    engine->audio().play(clip, loop);
    engine->audio().play(clip, loop);
    step();
    ASSERT_EQ(mixer.playing().size(), 2u);
    if (early) engine->audio().beginClose();
    engine.reset();
    EXPECT_TRUE(mixer.playing().empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound system stays open after the engine";
  }
  startEngine();
  ASSERT_TRUE(engine->audio().isOpen());
  engine->audio().play(silence(), {});
  step();
  EXPECT_EQ(mixer.playing().size(), 1u);
}

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineTest.h"
#include "support/RecordingMixer.h"

using namespace eng;

class AudioSystemTest : public EngineTest {
 protected:
  // A second of silent 16-bit mono at the mixer's rate.
  ClipPtr silence() {
    const auto file = dir / "hum.wav";
    const std::uint32_t bytes = 44100 * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::vector<char> samples(bytes, 0);
    out.write(samples.data(), bytes);
    out.close();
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

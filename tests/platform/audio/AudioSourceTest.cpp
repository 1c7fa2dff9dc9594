/*
 * Checks how audio sources turn clips into voices, through play, pause, stop, looping, one-shots,
 * volumes and streaming. Clips are silent WAV files written into the test's folder, so lengths are
 * exact and time moves only as the test runs frames. Results are read from the source's own state,
 * from the sound and music events in the trace, and, where a device is open, from the mixer's
 * channels. Most tests hold without a mixer; those that read channels or streams skip themselves
 * when there is none.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/services/Resources.h"
#include "support/EngineTest.h"
#include "support/SilentWav.h"

using namespace eng;

class AudioSourceTest : public EngineTest {
 protected:
  // A clip of this many seconds named "Sounds/<name>", decoded for this run's mixer.
  ClipPtr clip(const std::string& name, float seconds) {
    const auto file = dir / (name + ".wav");
    writeSilentWav(file, seconds);
    std::string why;
    ClipPtr c = AudioClip::load(file.string(), "Sounds/" + name, why);
    // A failed load is recorded but the null clip is still returned, as a fatal check can't be
    // used in a function that returns a value.
    EXPECT_TRUE(c) << "could not load " << file;
    return c;
  }

  // The tag matters: a source tagged "Music" traces its main clip as music events and belongs to
  // the music volume group.
  AudioSource* source(const std::string& name = "Source", const std::string& tag = "Untagged") {
    GameObject* go = world().CreateObject(name);
    go->setTag(tag);
    return go->AddComponent<AudioSource>();
  }

  // Trace events of one kind, in order.
  std::vector<nlohmann::json> events(const std::string& ev) const {
    // The file is read anew on each call, so a test sees the events written up to that moment.
    std::ifstream in(dir / "trace.jsonl");
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      if (j["ev"] == ev) out.push_back(j);
    }
    return out;
  }
  std::vector<std::string> fieldOf(const std::string& ev, const char* field) const {
    std::vector<std::string> out;
    for (auto& j : events(ev)) out.push_back(j[field].get<std::string>());
    return out;
  }

  AudioSystem& audio() { return engine->audio(); }
};

// A pitched clip keeps its path and is shorter by the ratio, higher or lower, decoded or silent;
// the ratio is held to 0.25..4.
TEST_F(AudioSourceTest, APitchedClipKeepsItsPathAndIsShorterByTheRatio) {
  const ClipPtr decoded = clip("squish", 0.4f);
  ASSERT_TRUE(decoded);
  for (const ClipPtr& original : {decoded, AudioClip::silent("Sounds/squish", 0.4f)})
    for (float ratio : {0.5f, 1.f, 1.25f, 2.f, 10.f}) {
      const ClipPtr shifted = original->pitched(ratio);
      ASSERT_TRUE(shifted) << ratio;
      EXPECT_EQ(shifted->path(), "Sounds/squish");
      // Ratio 0.5 turns 0.4 s into 0.8 s, while 10 is held to 4 and gives 0.1 s.
      EXPECT_NEAR(shifted->length(), 0.4f / std::min(ratio, 4.f), 1e-3) << ratio;
      // Compared with the original rather than with null, since even the clip loaded from a file
      // has no samples when there is no mixer.
      EXPECT_EQ(shifted->chunk() != nullptr, original->chunk() != nullptr);
    }
}

TEST_F(AudioSourceTest, ClipLengthComesFromTheFile) {
  ClipPtr c = clip("beep", 0.5f);
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->length(), 0.5f, 1e-3);
  EXPECT_EQ(c->name(), "beep");
  std::string why;
  EXPECT_EQ(AudioClip::load((dir / "none.wav").string(), "Sounds/none", why), nullptr);
  EXPECT_EQ(AudioClip::silent("Sounds/x", 2)->chunk(), nullptr);
  // The engine reports a mixer that cannot open while it starts, before the test watches the log.
  size_t warnings = 0;
  for (auto& e : events("log")) warnings += e["level"] == "warn" && e["text"].get<std::string>().find("no sound") == 0;
  // Exactly one warning without a mixer and none with one, so the test holds on either kind of
  // machine.
  EXPECT_EQ(warnings, audio().isOpen() ? 0u : 1u);
}

// 40 KB declaring 1 Hz would decode to gigabytes for the mixer: refused before decoding, with or
// without a mixer, and the resource's error line names the file and the reason.
TEST_F(AudioSourceTest, ASoundThatWouldDecodePastTheBoundIsRefusedWithItsReason) {
  std::filesystem::create_directories(dir / "res" / "Sounds");
  // 10000 seconds at 1 Hz is just 10000 frames on disk, which is how so small a file can claim
  // such a length.
  writeSilentWav(dir / "res" / "Sounds" / "bomb.wav", 10000, 1);
  Resources resources((dir / "res").string());
  EXPECT_EQ(resources.clip("Sounds/bomb"), nullptr);
  EXPECT_EQ(logged(Log::Level::Error),
            std::vector<std::string>{"damaged sound resource \"Sounds/bomb\" (" +
                                     (dir / "res" / "Sounds" / "bomb.wav").string() +
                                     "): the format chunk: 1 Hz would decode to 1.6 GB, over the 64 MB a "
                                     "sound may take"});
}

TEST_F(AudioSourceTest, PlayPauseUnPauseAndStopDriveTheMainClip) {
  AudioSource* s = source();
  s->clip = clip("sizzle", 1.f);
  s->gameObject().SendMessage("Play");  // reachable by name, as scene bindings call it
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(fieldOf("sound", "clip"), (std::vector<std::string>{"Sounds/sizzle"}));
  run(0.25f, 0.05f);
  EXPECT_NEAR(s->time(), 0.25f, 1e-3);

  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  run(2.f, 0.05f);  // a paused clip does not run out
  EXPECT_NEAR(s->time(), 0.25f, 1e-3);
  EXPECT_EQ(s->voiceCount(), 1);

  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  // 0.25 s played before the pause plus 0.5 s makes 0.75 s of a 1 s clip; the next 0.3 s passes
  // its end.
  run(0.5f, 0.05f);
  EXPECT_TRUE(s->isPlaying());
  run(0.3f, 0.05f);
  EXPECT_FALSE(s->isPlaying()) << "the clip ends after its length of playing time";
  EXPECT_EQ(s->voiceCount(), 0);

  s->Play();
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->voiceCount(), 0);
  // The two calls to Play; resuming after a pause is not a new start.
  EXPECT_EQ(events("sound").size(), 2u);
  EXPECT_TRUE(events("music").empty());
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStoppedAndPlayRestarts) {
  AudioSource* s = source();
  s->clip = clip("loop", 0.2f);
  s->loop = true;
  s->Play();
  run(1.f, 0.05f);
  EXPECT_TRUE(s->isPlaying());
  // One second is five rounds of a 0.2 s clip, so the position must have wrapped instead of
  // growing.
  EXPECT_LT(s->time(), 0.2f);
  s->Play();
  EXPECT_NEAR(s->time(), 0.f, 1e-6);
  EXPECT_EQ(s->voiceCount(), 1) << "Play replaces the main clip";
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheSource) {
  AudioSource* s = source();
  s->clip = clip("music", 1.f);
  ClipPtr pop = clip("pop", 0.3f);
  s->Play();
  for (int i = 0; i < 3; ++i) s->PlayOneShot(pop, 0.5f);
  // The main clip and three one-shots: the same clip may sound several times at once, where Play
  // would replace.
  EXPECT_EQ(s->voiceCount(), 4);
  EXPECT_EQ(fieldOf("sound", "clip"),
            (std::vector<std::string>{"Sounds/music", "Sounds/pop", "Sounds/pop", "Sounds/pop"}));

  s->Pause();
  run(1.f, 0.05f);
  EXPECT_EQ(s->voiceCount(), 4) << "pause holds the one-shots too";
  s->PlayOneShot(pop);
  run(1.f, 0.05f);
  EXPECT_EQ(s->voiceCount(), 5) << "a one-shot of a paused source starts paused";

  s->UnPause();
  // Longer than the 0.3 s one-shots and shorter than the 1 s main clip, none of which had advanced
  // before the pause.
  run(0.4f, 0.05f);
  EXPECT_EQ(s->voiceCount(), 1) << "the one-shots ran out, the longer main clip plays on";
  s->PlayOneShot(pop);
  s->Stop();
  EXPECT_EQ(s->voiceCount(), 0) << "Stop ends the one-shots as well";
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceAndNewPlays) {
  AudioSource* a = source("A");
  AudioSource* b = source("B");
  a->clip = clip("a", 0.5f);
  b->clip = clip("b", 0.5f);
  a->Play();
  a->PlayOneShot(b->clip);
  audio().setPaused(true);
  EXPECT_TRUE(audio().paused());
  b->Play();  // starts paused
  EXPECT_EQ(events("sound").size(), 3u) << "a start during the pause is still a start";
  run(2.f, 0.05f);
  EXPECT_EQ(audio().voiceCount(), 3);
  // Under the global pause a source still counts as playing, unlike after its own Pause.
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());

  audio().setPaused(false);
  // The clips last 0.5 s and none has advanced yet, so all three survive the first 0.3 s and end
  // within the second.
  run(0.3f, 0.05f);
  EXPECT_EQ(audio().voiceCount(), 3);
  run(0.3f, 0.05f);
  EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, MusicTaggedSourceWritesMusicEvents) {
  AudioSource* music = source("Music", "Music");
  music->clip = clip("theme", 1.f);
  music->loop = true;
  music->Play();
  music->Pause();
  music->UnPause();
  music->PlayOneShot(clip("sting", 0.1f));
  music->Stop();
  music->Stop();  // nothing more to stop
  // One stop only, as the second call found nothing playing, and no play for the one-shot.
  EXPECT_EQ(fieldOf("music", "op"), (std::vector<std::string>{"play", "pause", "resume", "stop"}));
  EXPECT_EQ(fieldOf("sound", "clip"), (std::vector<std::string>{"Sounds/sting"})) << "a one-shot is a sound";
}

// A clip as long as a music track is never decoded whole: it plays from its file on the mixer's one
// music stream, which pause, the global pause and stop drive like a channel, and a second track
// replaces the first.
TEST_F(AudioSourceTest, ALongClipStreamsOnTheOneMusicStream) {
  // One second past the streaming length puts both tracks on the streamed side, with the tap well
  // below it.
  const ClipPtr shortClip = clip("tap", 0.2f), theme = clip("theme", AudioClip::kStreamSeconds + 1);
  const ClipPtr other = clip("other", AudioClip::kStreamSeconds + 1);
  EXPECT_NEAR(theme->length(), AudioClip::kStreamSeconds + 1, 1e-3);
  if (!audio().isOpen()) GTEST_SKIP() << "no mixer: clips are silent and nothing streams";
  EXPECT_FALSE(shortClip->streamed());
  EXPECT_NE(shortClip->chunk(), nullptr);
  ASSERT_TRUE(theme->streamed());
  EXPECT_EQ(theme->chunk(), nullptr) << "no samples decoded whole";
  const Mixer* mixer = Mixer::get();

  AudioSource* music = source("Music", "Music");
  music->clip = theme;
  music->loop = true;
  music->Play();
  music->PlayOneShot(shortClip);
  EXPECT_EQ(mixer->PlayingMusic(), 1);
  EXPECT_EQ(music->voiceCount(), 2) << "the stream is a voice beside the one-shot";
  music->Pause();
  // Two separate pauses are laid over each other. Lifting the global one leaves the source's own
  // in force until UnPause, and the position stays at 0 throughout.
  audio().setPaused(true);
  run(1.f, 0.05f);
  EXPECT_NEAR(music->time(), 0.f, 1e-6);
  audio().setPaused(false);
  music->UnPause();
  run(0.5f, 0.05f);
  EXPECT_NEAR(music->time(), 0.5f, 1e-3);
  EXPECT_TRUE(music->isPlaying());

  AudioSource* next = source("Next");
  next->clip = other;
  next->Play();
  EXPECT_FALSE(music->isPlaying()) << "one stream: the new track takes it";
  EXPECT_TRUE(next->isPlaying());
  next->Stop();
  EXPECT_EQ(mixer->PlayingMusic(), 0);
  // The 0.2 s one-shot ran out during the half second above, and the replaced track left no voice
  // behind.
  EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnceAndDisablingStops) {
  ClipPtr c = clip("hum", 1.f);
  // Created unconstructed so that the clip and the play-on-awake flag are in place before
  // Construct wakes the component.
  GameObject* go = world().CreateUnconstructed("Hum", nullptr, false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = c;
  s->loop = true;
  s->playOnAwake = true;
  world().Construct(*go);
  EXPECT_TRUE(s->isPlaying());
  // Adds a one-shot beside the main clip, so deactivating the object has two voices to end.
  s->PlayOneShot(c);

  go->SetActive(false);
  EXPECT_EQ(s->voiceCount(), 0);
  go->SetActive(true);
  EXPECT_FALSE(s->isPlaying()) << "play on awake plays the first time only";

  s->Play();
  // The source is playing when its object is destroyed; the voice count is read after a frame,
  // when its voice must be gone too.
  world().Destroy(go);
  step();
  EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, InactiveSourceDoesNotPlay) {
  AudioSource* s = source();
  s->clip = clip("x", 1.f);
  s->setEnabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  // The warning names the object, "Source" by default here, so that the log tells which one was
  // asked to play.
  EXPECT_TRUE(loggedContaining(Log::Level::Warn, "Source"));
  EXPECT_TRUE(events("sound").empty());
}

TEST_F(AudioSourceTest, VolumeReachesEveryChannelOfTheSource) {
  if (!audio().isOpen()) GTEST_SKIP() << "no mixer in this run";
  AudioSource* s = source();
  s->clip = clip("bed", 1.f);
  s->loop = true;
  s->volume = 0.5f;
  s->Play();
  s->PlayOneShot(s->clip, 0.5f);
  auto volumes = [] {
    std::vector<int> v;
    for (int ch = 0; ch < AudioSystem::kChannels; ++ch)
      if (Mixer::get()->Playing(ch)) v.push_back(Mixer::get()->Volume(ch, -1));
    return v;
  };
  // Full volume is 128: the main clip gets 128 x 0.5 = 64, and the one-shot's own 0.5 halves that
  // again to 32.
  EXPECT_EQ(volumes(), (std::vector<int>{64, 32}));
  s->volume = 1;
  // Changes to the source's fields reach its channels with the next frame, hence a step before
  // each reading.
  step();
  EXPECT_EQ(volumes(), (std::vector<int>{128, 64}));
  s->mute = true;
  step();
  EXPECT_EQ(volumes(), (std::vector<int>{0, 0}));
  s->mute = false;
  audio().setMasterVolume(0.5f);
  step();
  EXPECT_EQ(volumes(), (std::vector<int>{64, 32}));
  audio().setPaused(true);
  // Read without a step in between: the global pause acts on the channels at once.
  EXPECT_EQ(volumes(), (std::vector<int>{0, 0})) << "a paused channel is silent as well as paused";
}

TEST_F(AudioSourceTest, TheMusicAndSoundGroupsHaveTheirOwnVolumes) {
  if (!audio().isOpen()) GTEST_SKIP() << "no mixer in this run";
  AudioSource* sound = source("Sound");
  AudioSource* music = source("Tune", "Music");
  sound->clip = clip("bed", 1.f);
  sound->loop = true;
  sound->Play();
  // This source has no main clip; a one-shot brings its own.
  music->PlayOneShot(sound->clip);  // a sound of the music object is music too
  auto volumeOf = [](int ch) { return Mixer::get()->Volume(ch, -1); };
  std::vector<int> channels;
  for (int ch = 0; ch < AudioSystem::kChannels; ++ch)
    if (Mixer::get()->Playing(ch)) channels.push_back(ch);
  ASSERT_EQ(channels.size(), 2u);
  // Music comes first, then sound: the looping sound, started first and so on the lower channel,
  // gets 128 x 0.5 = 64, and the music 128 x 0.25 = 32.
  audio().setGroupVolumes(0.25f, 0.5f);
  EXPECT_EQ(volumeOf(channels[0]), 64);
  EXPECT_EQ(volumeOf(channels[1]), 32);
  audio().setMasterVolume(0.5f);
  EXPECT_EQ(volumeOf(channels[0]), 32) << "the groups multiply the master volume";
  // Music is held to 1 and sound to 0; with the master still at 0.5, music comes to 128 x 1 x 0.5
  // = 64.
  audio().setGroupVolumes(2, -1);
  EXPECT_EQ(volumeOf(channels[0]), 0) << "out of 0..1 is the nearest end";
  EXPECT_EQ(volumeOf(channels[1]), 64);
}

/*
 * Checks which sounds start, on which source and at what volume, as the stored switches change.
 * The fixture builds one Sfx object and steps once so that it takes its main source; the tests
 * then call its operations, run game time, and count started sounds by clip name or live voices on
 * a source. A switch is an int in the preferences where 1 means off, which is why soundOff()
 * stores a 1. A second fixture adds playing music and a button picture for the static switch
 * functions.
 */
#include <functional>

#include "platform/render/Texture.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Image.h"
#include "services/Sfx.h"
#include "shell/ShellTest.h"

using eng::AudioSource;

namespace {

class SfxTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    sfx = makeSfx();
    step();  // Start takes the main source
  }
  void soundOff() { engine->prefs().SetInt("Sfx", 1); }
  AudioSource* main() { return sfx->mainSource(); }
  // Includes the main source, so a test that wants to know what a call added takes the difference
  // of two counts.
  int sourceCount() const { return static_cast<int>(sfx->gameObject().GetComponents<AudioSource>().size()); }

  Sfx* sfx = nullptr;
  eng::ClipPtr tick = clip("Test/tick");
};

// Every play operation: heard with sound on, silent with sound off, and what it leaves behind.
struct PlayCase {
  const char* name;
  std::function<void(Sfx&, const eng::ClipPtr&)> play;
  const char* heard;  // the clip that sounds with sound on
  int addedSources;   // sound sources the call adds, whatever the switch
};

class SfxPlayTest : public SfxTest, public ::testing::WithParamInterface<std::tuple<PlayCase, bool>> {};

TEST_P(SfxPlayTest, PlaysOnlyWhileSoundIsOn) {
  const auto& [c, soundOn] = GetParam();
  if (!soundOn) soundOff();
  // Counted before the call, so the difference holds only what the call adds. A source is added
  // even with sound off; it just stays silent.
  const int before = sourceCount();
  c.play(*sfx, tick);
  step(3);
  EXPECT_EQ(soundCount(c.heard), soundOn ? 1 : 0);
  EXPECT_EQ(sourceCount() - before, c.addedSources);
}

// The type of the second argument picks the overload: a bool gives the clip a source of its own,
// looping or not, while a float such as 0.5f is a delay.
const PlayCase kPlayCases[] = {
    {"ButtonSound", [](Sfx& s, const eng::ClipPtr&) { s.PlayButtonSound(); }, "Test/button", 0},
    {"ButtonSoundWithEvent", [](Sfx& s, const eng::ClipPtr&) { s.PlayButtonSound("Rate Clicked"); }, "Test/button", 0},
    {"Effect", [](Sfx& s, const eng::ClipPtr& c) { s.PlaySoundEffect(c); }, "Test/tick", 0},
    {"EffectWithEvent", [](Sfx& s, const eng::ClipPtr& c) { s.PlaySoundEffect("Hammer", c); }, "Test/tick", 0},
    {"EffectOnce", [](Sfx& s, const eng::ClipPtr& c) { s.PlaySoundEffect(c, false); }, "Test/tick", 1},
    {"EffectLooping", [](Sfx& s, const eng::ClipPtr& c) { s.PlaySoundEffect(c, true); }, "Test/tick", 1},
    {"Fade", [](Sfx& s, const eng::ClipPtr& c) { s.PlaySoundEffectFade(c, 0.2f, 0.8f, 1.f, true); }, "Test/tick", 1},
};

// Crosses the 7 cases with both switch positions, which makes 14 tests. The generated names join
// the two parts, as in EffectOnceSoundOff, since gtest needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(Operations, SfxPlayTest,
                         ::testing::Combine(::testing::ValuesIn(kPlayCases), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "SoundOn" : "SoundOff");
                         });

TEST_F(SfxTest, DelayedEffectSoundsAfterItsDelayAndIsDecidedWhenCalled) {
  sfx->PlaySoundEffect(tick, 0.5f);
  // 0.4 s is still inside the 0.5 s delay; the 0.2 s run further down ends at 0.6 s, past it.
  run(0.4f);
  EXPECT_EQ(soundCount("Test/tick"), 0);
  soundOff();  // switching off during the delay does not stop it
  run(0.2f);
  EXPECT_EQ(soundCount("Test/tick"), 1);

  sfx->PlaySoundEffect(tick, 0.5f);  // called while off: never heard
  // Switching on again before the delay ends does not bring back an effect that was refused when
  // it was called, so the count stays at 1.
  engine->prefs().SetInt("Sfx", 0);
  run(1.f);
  EXPECT_EQ(soundCount("Test/tick"), 1);
}

TEST_F(SfxTest, EffectRestoresFullVolumeOnTheMainSourceEvenWithSoundOff) {
  main()->volume = 0.3f;
  soundOff();
  sfx->PlaySoundEffect(tick);
  // The volume reset does not depend on the switch: it goes from 0.3 to 1 although no sound
  // starts.
  EXPECT_FLOAT_EQ(main()->volume, 1.f);
  EXPECT_EQ(soundCount("Test/tick"), 0);
}

TEST_F(SfxTest, OtherPlaysLeaveTheVolumeAlone) {
  main()->volume = 0.3f;
  sfx->PlaySoundEffect("Hammer", tick);
  sfx->PlaySoundEffect(tick, 0.1f);
  // Long enough for the 0.1 s delay to end, so both the named and the delayed tick are in the
  // count of 2.
  run(0.3f);
  EXPECT_FLOAT_EQ(main()->volume, 0.3f);
  EXPECT_EQ(soundCount("Test/tick"), 2);
}

TEST_F(SfxTest, FadeOutRampsTheMainSourceDownThenRestoresItWhileTheOneShotPlaysOn) {
  sfx->PlaySoundEffect(tick);
  sfx->FadeOutSoundEffect();
  step(5);  // 1/12 s in: about halfway
  // Halfway down from 1 the volume is near 0.5; the wide band leaves room for a frame more or
  // less.
  EXPECT_GT(main()->volume, 0.25f);
  EXPECT_LT(main()->volume, 0.75f);
  // Brings the total to about 0.28 s, past the end of a ramp of about 1/6 s. The volume is then
  // back at 1 for the next effect, and the remaining voice shows that the fade did not cut the
  // tick short.
  run(0.2f);
  EXPECT_FLOAT_EQ(main()->volume, 1.f);
  EXPECT_EQ(main()->voiceCount(), 1);
}

TEST_F(SfxTest, FadeRampsTheNewSourceAndHoldsTheEndVolume) {
  sfx->PlaySoundEffectFade(tick, 0.2f, 0.8f, 1.f, true);
  auto sources = sfx->gameObject().GetComponents<AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  // Index 0 is the main source and index 1 the one the fade has just added.
  AudioSource* added = sources[1];
  EXPECT_FLOAT_EQ(added->volume, 0.2f);
  EXPECT_TRUE(added->loop);
  run(0.5f);
  // Halfway through a 1 s ramp from 0.2 to 0.8 the volume is 0.2 + 0.6 * 0.5 = 0.5. The next full
  // second runs past the end, where it must hold 0.8.
  EXPECT_NEAR(added->volume, 0.5f, 0.05f);
  run(1.f);
  EXPECT_FLOAT_EQ(added->volume, 0.8f);
  EXPECT_TRUE(added->isPlaying());
}

TEST_F(SfxTest, LoopingSourceIsReturnedAndStopAllStopsItWithTheMainSource) {
  AudioSource* loop = sfx->PlaySoundEffect(tick, true);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop);
  EXPECT_EQ(loop->clip, tick);
  // The plain effect goes to the main source while the loop has its own, so the stop below has to
  // reach both.
  sfx->PlaySoundEffect(tick);
  run(1.f);
  EXPECT_TRUE(loop->isPlaying());
  sfx->StopAllSoundEffect();
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(loop->voiceCount(), 0);
  EXPECT_EQ(main()->voiceCount(), 0);
}

TEST_F(SfxTest, SilentLoopingSourceWithSoundOffIsStillReturned) {
  soundOff();
  AudioSource* loop = sfx->PlaySoundEffect(tick, true);
  // A caller can keep and stop the loop without looking at the switch first, because it gets a
  // real source either way.
  ASSERT_NE(loop, nullptr);
  EXPECT_FALSE(loop->isPlaying());
  loop->Stop();
}

TEST_F(SfxTest, QuickEffectsOverlap) {
  // Each call starts a voice of its own on the one main source and cuts no earlier one off.
  for (int i = 0; i < 3; ++i) sfx->PlaySoundEffect(tick);
  step();
  EXPECT_EQ(main()->voiceCount(), 3);
}

TEST_F(SfxTest, PauseResumeAndStopActOnTheMainSource) {
  sfx->PlaySoundEffect(tick);
  sfx->PauseSoundEffect();
  EXPECT_TRUE(main()->isPaused());
  sfx->ResumeSoundEffect();
  EXPECT_FALSE(main()->isPaused());
  sfx->StopSoundEffect();
  EXPECT_EQ(main()->voiceCount(), 0);
}

// The menus' switches.
class SfxSwitchTest : public SfxTest {
 protected:
  void SetUp() override {
    SfxTest::SetUp();
    image = makeUi("MusicButton", makeCanvas())->AddComponent<eng::Image>();
    image->sprite = on;
    eng::GameObject* m = world().CreateObject("Music");
    m->setTag("Music");
    music = m->AddComponent<AudioSource>();
    music->clip = clip("Test/music");
    music->loop = true;
    // The music is already playing when a test begins, so the first press of the switch turns it
    // off, in line with the picture's on sprite.
    music->Play();
  }
  eng::Image* image = nullptr;
  AudioSource* music = nullptr;
  // The two sprites are alike in content but separate objects; the tests tell on from off by
  // comparing pointers.
  eng::SpritePtr on = eng::Sprite::Create(nullptr, {0, 0, 1, 1}), off = eng::Sprite::Create(nullptr, {0, 0, 1, 1});
};

TEST_F(SfxSwitchTest, MusicSwitchStopsThenRestartsTheMusicFromTheBeginning) {
  // Moves the music away from its beginning, as otherwise the later check for a time under 0.05 s
  // could not tell a restart from a resume.
  run(1.f);
  Sfx::MusicSwitch(engine->prefs(), sfx, image, on, off, music);
  EXPECT_EQ(engine->prefs().GetInt("Mfx"), 1);
  EXPECT_EQ(image->sprite, off);
  EXPECT_FALSE(music->isPlaying());
  run(0.5f);
  Sfx::MusicSwitch(engine->prefs(), sfx, image, on, off, music);
  EXPECT_EQ(engine->prefs().GetInt("Mfx"), 0);
  EXPECT_EQ(image->sprite, on);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_LT(music->time(), 0.05f);
  EXPECT_EQ(soundCount("Test/button"), 2);  // a click for each press
}

TEST_F(SfxSwitchTest, MusicSwitchWithoutAMusicSourceStillStoresAndShows) {
  Sfx::MusicSwitch(engine->prefs(), sfx, image, on, off, nullptr);
  EXPECT_EQ(engine->prefs().GetInt("Mfx"), 1);
  EXPECT_EQ(image->sprite, off);
  // The fixture's music was not handed to the switch, so it plays on while the preference and the
  // picture change.
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SfxSwitchTest, SoundSwitchClicksOnlyWhenSwitchedOn) {
  Sfx::SoundSwitch(engine->prefs(), sfx, image, on, off);
  EXPECT_EQ(engine->prefs().GetInt("Sfx"), 1);
  EXPECT_EQ(image->sprite, off);
  // The click follows the switch as it stands after the press: silent once it is off, heard once
  // it is on.
  EXPECT_EQ(soundCount("Test/button"), 0);
  Sfx::SoundSwitch(engine->prefs(), sfx, image, on, off);
  EXPECT_EQ(engine->prefs().GetInt("Sfx"), 0);
  EXPECT_EQ(image->sprite, on);
  EXPECT_EQ(soundCount("Test/button"), 1);
}

// A stored value out of the switch's range reads as the default, on: the switch turns it off.
TEST_F(SfxSwitchTest, AnOutOfRangeStoredValueReadsAsOnAndSwitchesOff) {
  engine->prefs().SetInt("Sfx", 5);
  EXPECT_TRUE(Sfx::IsSoundOn(*sfx));
  Sfx::SoundSwitch(engine->prefs(), sfx, image, on, off);
  EXPECT_EQ(engine->prefs().GetInt("Sfx"), 1);
  EXPECT_EQ(image->sprite, off);
}

struct StartCase {
  int stored;
  bool showsOff;
};
class SfxStartSpritesTest : public SfxSwitchTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SfxStartSpritesTest, MenusShowTheOffSpriteOnlyForAStoredOne) {
  engine->prefs().SetInt("Mfx", GetParam().stored);
  engine->prefs().SetInt("Sfx", GetParam().stored);
  eng::Image* soundImage = makeUi("SoundButton", nullptr)->AddComponent<eng::Image>();
  soundImage->sprite = on;
  // The function is given only the off sprites, so both pictures must hold the on sprite
  // beforehand for a stored on to show correctly.
  Sfx::ShowStoredSwitches(engine->prefs(), image, off, soundImage, off);
  EXPECT_EQ(image->sprite == off, GetParam().showsOff);
  EXPECT_EQ(soundImage->sprite == off, GetParam().showsOff);
  // What plays matches what the switches show, whatever was stored.
  EXPECT_EQ(Sfx::IsSoundOn(*sfx), !GetParam().showsOff);
  EXPECT_EQ(Sfx::IsSwitchedOff(engine->prefs(), "Mfx"), GetParam().showsOff);
}

// Only exactly 1 means off; 2 and -7 read as on, just like 0.
INSTANTIATE_TEST_SUITE_P(StoredValues, SfxStartSpritesTest,
                         ::testing::Values(StartCase{0, false}, StartCase{1, true}, StartCase{2, false},
                                           StartCase{-7, false}));

TEST_F(SfxTest, FindInSceneLogsOneErrorWithoutAnSfxObject) {
  const eng::Component& asker = *world().CreateObject("Asker")->AddComponent<AudioSource>();
  EXPECT_EQ(Sfx::FindInScene(asker), sfx);
  world().Destroy(&sfx->gameObject());
  // The step lets the destruction finish before the second lookup.
  step();
  EXPECT_EQ(Sfx::FindInScene(asker), nullptr);
  EXPECT_EQ(logged(eng::Log::Level::Error).size(), 1u);
}

}  // namespace

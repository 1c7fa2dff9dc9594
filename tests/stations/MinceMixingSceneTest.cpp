#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "stations/MinceMixingScene.h"
#include "stations/PointerEvents.h"
#include "stations/StationFixture.h"
#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

namespace {

// The bowl's area with the bowl's collider "Bowl", the plain mince, the mixture (frame 1) and one
// picture in the bowl per ingredient before the spoon (salt and pepper at alpha 0, the sauce at
// scale 0.4, onion, garlic and egg hidden); the ingredients named by the test along the left, the
// spoon last (only the first can be dragged at the start, and every other the test names); the
// spoon's stirring and its coming to rest bound through PointerEvents, and a decoy "Board" that the spoon reports too;
// the bar with its fill at -418 and its marker at -209.
class MinceMixingSceneTest : public StationFixture {
 protected:
  void build(const std::vector<std::string>& before, const std::vector<std::string>& draggable = {}) {
    station = makeStation<MinceMixingScene>();
    plate = makeUi("BowlArea", canvas, {150, -80}, {420, 320});
    bowl = makeTarget("Bowl", plate, {}, {300, 200});
    mince = picture("Mince", plate, {}, {300, 200});
    mixture = picture("Mixture", plate, {}, {300, 200})->GetComponent<eng::Image>();
    board = makeTarget("Board", canvas, {150, 230}, {200, 100});
    bar = makeUi("ProgressBar", canvas, {0, 300}, {418, 40});
    bar->SetActive(false);
    fill = makeUi("Fill", bar, {-418, 0}, {418, 40});
    marker = makeUi("Marker", bar, {-209, 0}, {40, 40});
    for (size_t i = 0; i <= before.size(); ++i) {
      const bool isSpoon = i == before.size();
      const std::string name = isSpoon ? "Spoon" : before[i];
      const bool drags = i == 0 || std::find(draggable.begin(), draggable.end(), name) != draggable.end();
      Item* item =
          makeItem(name, canvas, {-450, -200 + 150.f * i},
                   isSpoon ? std::vector<std::string>{"Bowl", "Board"} : std::vector<std::string>{"Bowl"}, drags);
      station->ingredients.push_back(&item->gameObject());
      if (isSpoon) break;
      makeUi("Particles", &item->gameObject())->AddComponent<eng::ParticleSystem>();
      eng::GameObject* in = picture(name + "InBowl", plate, {}, {300, 200});
      if (name == "Salt" || name == "Pepper") in->GetComponent<eng::Image>()->setAlpha(0);
      else if (name == "BBQ Sauce") in->transform().setLocalScale({0.4f, 0.4f, 0.4f});
      else in->SetActive(false);
      station->inBowlIgredients.push_back(in);
      inBowls[name] = in;
    }
    spoon = world().Find("Spoon")->GetComponent<Item>();
    spoon->origionalSprite = sprite(120, 120);
    spoon->holdSprite = sprite(140, 90);
    auto* stirring = spoon->gameObject().AddComponent<PointerEvents>();
    stirring->onDrag->bindings.push_back({&station->gameObject(), nullptr, "IsMixing", {}});
    stirring->onMoveStop->bindings.push_back({&station->gameObject(), nullptr, "StirringRests", {}});
    station->plate = plate;
    station->mince = mince;
    station->minceWithSpices = mixture;
    station->spoonImage = spoon->gameObject().GetComponent<eng::Image>();
    station->spoonInBowl = sprite(160, 100);
    station->sauceBottlePos = {60, 150};
    station->eggAnim = {sprite(10, 10), sprite(20, 20), sprite(30, 30)};
    station->progressBar = bar;
    station->progressBarFiller = fill;
    station->progressBarFillerItem = marker;
    station->help = help;
    station->settingsButton = settings;
    station->itemPickSound = clip("Test/pick");
    station->itemDropSound = clip("Test/drop");
    station->saltSound = clip("Test/salt");
    station->sauceSound = clip("Test/sauce");
    station->onionGarlicSound = clip("Test/onion");
    station->eggSound = clip("Test/egg");
    station->marinatingSound = clip("Test/stir");
    step();
  }
  static eng::SpritePtr sprite(float w, float h) { return eng::Sprite::Create(nullptr, {0, 0, w, h}); }
  Item* ingredient(const std::string& name) { return world().Find(name)->GetComponent<Item>(); }
  eng::GameObject* inBowl(const std::string& name) { return inBowls.at(name); }
  // Drags the ingredient into the bowl in 8 frames, stopping once it is locked or gone (the egg),
  // and lifts the finger; returns the time of the contact.
  double addToBowl(const std::string& name) {
    const eng::Ref<Item> held = ingredient(name);
    const eng::Vec2 from = canvasPointOf(&held->gameObject()), onto = canvasPointOf(bowl);
    press(from);
    for (int i = 1; i <= 8 && held && held->canDrag; ++i) moveTo(from + (onto - from) * (i / 8.f));
    const double contact = now();
    release(onto);
    return contact;
  }
  // Runs until `seconds` after `from`, to the frame.
  void runUntil(double from, double seconds) {
    while (now() - from < seconds - 1e-6) step();
  }
  // Adds a quick ingredient and waits for the spoon's turn.
  void reachTheSpoon() {
    build({"Onion"});
    runUntil(addToBowl("Onion"), 0.55);
    ASSERT_EQ(station->turns.current(), 1);
  }
  // One frame of stirring around the bowl's middle: `moves` pointer moves of each finger.
  void stirFrame(float dt = 1.f / 60, int moves = 1, int fingers = 1) {
    const eng::Vec2 middle = canvasPointOf(bowl);
    for (int m = 0; m < moves; ++m) {
      side = -side;
      for (int id = 0; id < fingers; ++id)
        engine->input().pushPointer(eng::PointerPhase::Move, id, toScreen(middle + eng::Vec2{side + 7.f * m, 0}));
    }
    step(1, dt);
  }
  float fillX() const { return fill->transform().anchoredPosition().x; }
  float markerX() const { return marker->transform().anchoredPosition().x; }

  MinceMixingScene* station = nullptr;
  eng::GameObject *plate = nullptr, *bowl = nullptr, *mince = nullptr, *board = nullptr;
  eng::GameObject *bar = nullptr, *fill = nullptr, *marker = nullptr;
  eng::Image* mixture = nullptr;
  std::map<std::string, eng::GameObject*> inBowls;
  Item* spoon = nullptr;
  float side = 40;
};

TEST_F(MinceMixingSceneTest, AContactWhileAnIngredientActsIsIgnoredAndUsesNothing) {
  build({"Salt", "Pepper"}, {"Pepper"});
  EXPECT_TRUE(help->isShowingHelp);
  const double contact = dragOnto(ingredient("Salt"), bowl);
  EXPECT_TRUE(station->turns.acting());
  EXPECT_FALSE(ingredient("Salt")->canDrag);
  EXPECT_FALSE(station->showHelp);
  EXPECT_FALSE(help->isShowingHelp);
  runUntil(contact, 0.4);
  // Still held: the salt's trigger leaves the bowl and touches it again.
  Item* salt = ingredient("Salt");
  salt->OnTriggerExit2D(*bowl->GetComponent<eng::Collider2D>());
  salt->OnTriggerEnter2D(*bowl->GetComponent<eng::Collider2D>());
  release(canvasPointOf(bowl));
  EXPECT_TRUE(soundTimes("Test/drop").empty());  // locked: lifting is silent

  // The pepper, draggable by the scene, dropped into the bowl while the salt shakes.
  Item* pepper = ingredient("Pepper");
  dragOnto(pepper, bowl);
  run(0.2f);
  EXPECT_TRUE(pepper->canDrag);
  EXPECT_TRUE(pepper->isHoldingItem);
  EXPECT_EQ(station->turns.current(), 0);
  release(canvasPointOf(bowl));
  EXPECT_NEAR(pepper->transform().anchoredPosition().x, -450, 1e-3f);
  EXPECT_EQ(inBowl("Pepper")->GetComponent<eng::Image>()->alpha(), 0);

  runUntil(contact, 2.32);
  EXPECT_EQ(station->turns.current(), 1);  // the pepper's turn, not skipped
  EXPECT_FALSE(station->turns.acting());
  EXPECT_EQ(soundTimes("Test/salt").size(), 2u);  // one chain's two sprinkles
  EXPECT_NEAR(inBowl("Salt")->GetComponent<eng::Image>()->alpha(), 1, 1e-4f);
  EXPECT_EQ(inBowl("Pepper")->GetComponent<eng::Image>()->alpha(), 0);
  EXPECT_TRUE(station->showHelp);
  const double second = addToBowl("Pepper");
  runUntil(second, 2.32);
  EXPECT_NEAR(inBowl("Pepper")->GetComponent<eng::Image>()->alpha(), 1, 1e-4f);
  EXPECT_EQ(soundTimes("Test/salt").size(), 4u);  // the pepper sounds like the salt
  EXPECT_EQ(station->turns.current(), 2);
}

// One scene per ingredient before the spoon: its chain from the contact to the spoon's turn.
struct Ingredient {
  const char* name;
  const char* sound;
  std::vector<double> soundsAt;  // seconds after the contact
  double endsAt;                 // the chain's EnableNextItem
};

class MinceIngredientTest : public MinceMixingSceneTest, public ::testing::WithParamInterface<Ingredient> {};

TEST_P(MinceIngredientTest, RunsItsChainThenGivesTheSpoonItsTurn) {
  const Ingredient& s = GetParam();
  const std::string name = s.name;
  build({name});
  const eng::Ref<eng::GameObject> object = &ingredient(name)->gameObject();
  Item* item = ingredient(name);
  eng::GameObject* in = inBowl(name);
  const double contact = addToBowl(name);
  EXPECT_TRUE(station->turns.acting());
  EXPECT_TRUE(mince->activeSelf());
  if (name == "Salt" || name == "Pepper") {
    runUntil(contact, 0.4);
    EXPECT_EQ(item->transform().parent(), &plate->transform());
    EXPECT_NEAR(item->transform().localPosition().x, 137, 1e-3f);
    EXPECT_NEAR(item->transform().localPosition().y, 172, 1e-3f);
    runUntil(contact, 0.91);
    EXPECT_NEAR(item->transform().localRotation(), 123, 1e-3f);
  } else if (name == "BBQ Sauce") {
    runUntil(contact, 0.66);
    EXPECT_NEAR(item->transform().localPosition().x, 60, 1e-3f);
    EXPECT_NEAR(item->transform().localRotation(), 134, 1e-3f);
    runUntil(contact, 1.5);
    EXPECT_NEAR(in->transform().localScale().x, 0.4f, 1e-4f);
    runUntil(contact, 5.07);
    EXPECT_NEAR(in->transform().localScale().x, 1, 1e-4f);
    EXPECT_EQ(item->transform().parent(), &canvas->transform());  // home at once, and again 0.6 s later
  } else if (name == "Egg") {
    EXPECT_EQ(object.get(), nullptr);  // destroyed at the contact's frame end
    EXPECT_TRUE(in->activeSelf());
  } else {
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_TRUE(in->activeSelf());
  }
  runUntil(contact, s.endsAt - 0.02);
  EXPECT_EQ(station->turns.current(), 0);
  EXPECT_TRUE(mince->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
  runUntil(contact, s.endsAt + 0.02);
  EXPECT_EQ(station->turns.current(), 1);
  EXPECT_FALSE(station->turns.acting());
  EXPECT_FALSE(mince->activeSelf());  // hidden before any stirring
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_TRUE(station->showHelp);
  EXPECT_TRUE(help->isShowingHelp);
  EXPECT_TRUE(spoon->canDrag);
  EXPECT_TRUE(spoon->canAnimate);
  EXPECT_EQ(station->mixtureFrameNum, 1);
  if (name == "Salt" || name == "Pepper") {
    EXPECT_NEAR(in->GetComponent<eng::Image>()->alpha(), 1, 1e-4f);
  }
  if (name == "Egg") {
    EXPECT_EQ(in->GetComponent<eng::Image>()->sprite, station->eggAnim.back());
  } else {
    EXPECT_EQ(item->transform().parent(), &canvas->transform());
    EXPECT_NEAR(item->transform().anchoredPosition().x, -450, 1e-3f);
    EXPECT_NEAR(item->transform().localRotation(), 0, 1e-3f);
    EXPECT_FALSE(item->canDrag);
  }
  if (name == "Onion" || name == "Garlic") {
    run(2);
    EXPECT_FALSE(item->gameObject().activeSelf());  // gone from the table for good
  }
  const std::vector<double> sounds = soundTimes(s.sound);
  ASSERT_EQ(sounds.size(), s.soundsAt.size());
  for (size_t i = 0; i < sounds.size(); ++i) EXPECT_NEAR(sounds[i] - contact, s.soundsAt[i], 1.0 / 60 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Ingredients, MinceIngredientTest,
                         ::testing::Values(Ingredient{"Salt", "Test/salt", {1.185, 1.755}, 2.305},
                                           Ingredient{"Pepper", "Test/salt", {1.185, 1.755}, 2.305},
                                           Ingredient{"BBQ Sauce", "Test/sauce", {0.65}, 5.65},
                                           Ingredient{"Onion", "Test/onion", {0}, 0.5},
                                           Ingredient{"Garlic", "Test/onion", {0}, 0.5},
                                           Ingredient{"Egg", "Test/egg", {0}, 0.75}),
                         [](const auto& info) {
                           const std::string name = info.param.name;
                           return name == "BBQ Sauce" ? std::string("Sauce") : name;
                         });

TEST_F(MinceMixingSceneTest, TheSpoonStirsOnlyInTheBowlAndPausesOutsideWhereItWas) {
  reachTheSpoon();
  const float fillStart = fillX(), markerStart = markerX();
  dragOnto(spoon, board);  // the spoon touches something that is not the bowl
  for (int i = 0; i < 30; ++i) moveTo(canvasPointOf(board) + eng::Vec2{i % 2 ? 30.f : -30.f, 0});
  EXPECT_FALSE(station->isSpoonInBowl);
  EXPECT_EQ(station->frameCount, 0);
  EXPECT_EQ(fillX(), fillStart);
  EXPECT_EQ(station->stirringSound(), nullptr);
  EXPECT_EQ(spoon->gameObject().GetComponent<eng::Image>()->sprite, spoon->holdSprite);

  moveTo(canvasPointOf(bowl));
  step();
  EXPECT_TRUE(station->isSpoonInBowl);
  EXPECT_EQ(station->spoonImage->sprite, station->spoonInBowl);
  ASSERT_NE(station->stirringSound(), nullptr);
  EXPECT_TRUE(station->stirringSound()->isPlaying());
  for (int i = 0; i < 120; ++i) stirFrame();  // 2 s: the second frame shows
  EXPECT_EQ(station->mixtureFrameNum, 2);
  EXPECT_NEAR(station->frameCount, 0.5f, 2.f / 60);
  EXPECT_NEAR(fillX() - fillStart, 58.4f * 2, 58.4f / 60 + 1e-2f);

  // Out of the bowl, still held and moving: the clock and the bar wait, the loop is silent.
  moveTo(canvasPointOf(board));  // this frame's move still stirs: the spoon leaves after it
  const float clock = station->frameCount, filled = fillX();
  EXPECT_FALSE(station->isSpoonInBowl);
  EXPECT_EQ(station->spoonImage->sprite, spoon->holdSprite);
  EXPECT_EQ(station->spoonImage->transform().sizeDelta().x, 140);  // the held picture's own size
  EXPECT_FALSE(station->stirringSound()->isPlaying());
  for (int i = 0; i < 180; ++i) moveTo(canvasPointOf(board) + eng::Vec2{i % 2 ? 30.f : -30.f, 0});
  EXPECT_EQ(station->frameCount, clock);
  EXPECT_EQ(fillX(), filled);
  EXPECT_EQ(station->mixtureFrameNum, 2);
  EXPECT_FALSE(station->stirringSound()->isPlaying());

  // Back in, still held: the same loop is heard again, the clock goes on from there.
  eng::AudioSource* loop = station->stirringSound();
  moveTo(canvasPointOf(bowl));
  step();
  EXPECT_TRUE(station->isSpoonInBowl);
  EXPECT_EQ(station->frameCount, clock);
  EXPECT_EQ(station->stirringSound(), loop);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(soundTimes("Test/stir").size(), 2u);
  stirFrame();
  EXPECT_GT(station->frameCount, clock);

  // Resting in the bowl, still held: silent once the spoon has not moved for a moment; the first
  // stir after it is heard again. Resting stirs nothing.
  const float beforeRest = station->frameCount;
  run(0.25f);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(station->frameCount, beforeRest);
  stirFrame();
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(soundTimes("Test/stir").size(), 3u);

  // Let go in the bowl: the loop stops and the hand comes back a second later; the same loop
  // starts again when the spoon is back in the bowl.
  release(canvasPointOf(bowl));
  EXPECT_FALSE(station->isSpoonInBowl);
  EXPECT_FALSE(station->stirringSound()->isPlaying());
  EXPECT_EQ(soundTimes("Test/drop").size(), 1u);  // the spoon's: the onion was locked in the bowl
  const float resumed = station->frameCount;
  run(1.1f);
  EXPECT_TRUE(handShown());
  dragOnto(spoon, bowl);
  step();
  EXPECT_TRUE(station->isSpoonInBowl);
  EXPECT_EQ(station->stirringSound(), loop);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(soundTimes("Test/stir").size(), 4u);
  EXPECT_GE(station->frameCount, resumed);
  EXPECT_EQ(station->mixtureFrameNum, 2);
  EXPECT_NEAR(markerX() - markerStart, fillX() - fillStart, 1e-3f);
}

// Stirring until the last frame at several frame times, event rates and numbers of fingers.
struct Stirring {
  const char* label;
  float dt;
  int moves, fingers;
};

class MinceStirringTest : public MinceMixingSceneTest, public ::testing::WithParamInterface<Stirring> {};

TEST_P(MinceStirringTest, FiveFramesInSevenAndAHalfSecondsOfStirringThenTheNextStep) {
  const Stirring& s = GetParam();
  reachTheSpoon();
  const float fillStart = fillX(), markerStart = markerX();
  dragOnto(spoon, bowl);
  step();
  ASSERT_TRUE(station->isSpoonInBowl);
  if (s.fingers == 2) pointer(eng::PointerPhase::Down, canvasPointOf(bowl), 1);
  double stirred = station->frameCount;  // the moves into the bowl that already counted
  std::vector<double> changedAt;
  bool fullBefore = false;
  for (int frames = 0; station->mixtureFrameNum < 6 && frames < 2000; ++frames) {
    const int before = station->mixtureFrameNum;
    const float fillBefore = fillX();
    stirFrame(s.dt, s.moves, s.fingers);
    stirred += s.dt;
    if (station->mixtureFrameNum != before) {
      changedAt.push_back(stirred);
      ASSERT_NE(mixture->sprite, nullptr);
      EXPECT_EQ(mixture->sprite->path(),
                "GameImages/Burger/MinceMixingScene/Mixing Animation/" + std::to_string(station->mixtureFrameNum));
    }
    const float moved = fillX() - fillBefore;
    if (fillBefore < 0) EXPECT_NEAR(moved, 58.4f * s.dt, 1e-3f);
    else EXPECT_EQ(moved, 0);  // full: it waits for the last frame
    if (station->mixtureFrameNum < 6 && fillBefore >= 0) fullBefore = true;
  }
  ASSERT_EQ(changedAt.size(), 5u);
  for (size_t k = 0; k < changedAt.size(); ++k) {
    EXPECT_GE(changedAt[k], 1.5 * (k + 1) - 1e-3);
    EXPECT_LE(changedAt[k], 1.5 * (k + 1) + (k + 2) * s.dt + 1e-3);
  }
  EXPECT_TRUE(fullBefore);  // 418 / 58.4 = 7.16 s
  EXPECT_GE(fillX(), 0);
  EXPECT_NEAR(markerX() - markerStart, fillX() - fillStart, 1e-2f);

  // The last frame: the bar goes, the spoon goes home locked, every sound stops.
  const double done = now();
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_FALSE(spoon->canDrag);
  EXPECT_FALSE(spoon->canAnimate);
  EXPECT_NEAR(spoon->transform().anchoredPosition().x, -450, 1e-3f);
  EXPECT_EQ(spoon->gameObject().GetComponent<eng::Image>()->sprite, spoon->origionalSprite);
  EXPECT_FALSE(station->isSpoonInBowl);
  EXPECT_FALSE(station->stirringSound()->isPlaying());
  while (now() - done < 0.5 - 1e-6) stirFrame(s.dt, s.moves, s.fingers);  // stirring on changes nothing
  EXPECT_EQ(station->mixtureFrameNum, 6);
  release(canvasPointOf(bowl));
  if (s.fingers == 2) pointer(eng::PointerPhase::Up, canvasPointOf(bowl), 1);
  EXPECT_TRUE(soundTimes("Test/drop").empty());  // the locked spoon, like the onion, lifts silently
  runUntil(done, 0.73);
  EXPECT_FALSE(nextShown());
  runUntil(done, 0.77);
  EXPECT_TRUE(nextShown());
  EXPECT_EQ(settings->nextSceneName(), "PattyMakingScene");
  EXPECT_FALSE(Constants::showAdOnLoad);
  run(3);
  EXPECT_EQ(soundTimes("Test/applause").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rates, MinceStirringTest,
                         ::testing::Values(Stirring{"SixtyFramesAMove", 1.f / 60, 1, 1},
                                           Stirring{"TenFramesManyMoves", 0.1f, 12, 1},
                                           Stirring{"TwoFingers", 1.f / 30, 3, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

// The built scene played as a child would: a wrong drop first, every ingredient into the bowl,
// then stirring until the next button, which leads through the loading screen to the patty.
class MinceMixingScenePlayTest : public ScriptedRunTest {};

TEST_F(MinceMixingScenePlayTest, EveryIngredientInThenStirringLeadsToThePattyMaking) {
  std::string stirring;
  for (int i = 0; i < 24; ++i)
    stirring += R"({"move": [)" + std::string(i % 2 ? "170" : "-30") + R"(, -10], "duration": 0.4},)";
  const auto events = play("MinceMixingScene", R"([
    {"at": 1.0, "drag": "Salt", "to": [-330, 180], "duration": 0.6},
    {"after": 1.5, "drag": "Salt", "to": "Bowl", "duration": 0.6},
    {"after": 2.8, "drag": "Pepper", "to": "Bowl", "duration": 0.6},
    {"after": 2.8, "drag": "BBQ Sauce", "to": "Bowl", "duration": 0.6},
    {"after": 6.0, "drag": "Onion", "to": "Bowl", "duration": 0.6},
    {"after": 1.0, "drag": "Garlic", "to": "Bowl", "duration": 0.6},
    {"after": 1.0, "drag": "Egg", "to": "Bowl", "duration": 0.6},
    {"after": 1.8, "press": "Spoon"},
    {"move": "Bowl", "duration": 0.6},)" + stirring +
                                                   R"(
    {"release": true},
    {"wait_active": "NextButton", "timeout": 3},
    {"dump": "MinceWithSpices"},
    {"dump": "NextButton"},
    {"after": 1.0, "tap": "NextButton"},
    {"after": 4.5, "quit": true}])");
  for (const nlohmann::json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["sprite"], "GameImages/Burger/MinceMixingScene/Mixing Animation/6");
  EXPECT_TRUE(dumps[1]["active"].get<bool>());
  std::map<std::string, int> sounds;
  for (const nlohmann::json& e : trace::only(events, "sound")) ++sounds[e["clip"].get<std::string>()];
  EXPECT_EQ(sounds["Sounds/drop"], 1);   // the wrong drop; the rest were locked in the bowl
  EXPECT_EQ(sounds["Sounds/shake"], 4);  // two sprinkles of each shaker
  EXPECT_EQ(sounds["Sounds/pour"], 1);
  EXPECT_EQ(sounds["Sounds/sprinkle"], 2);
  EXPECT_EQ(sounds["Sounds/crack"], 1);
  EXPECT_EQ(sounds["Sounds/stir"], 1);
  EXPECT_EQ(sounds["Sounds/applause"], 1);
  std::vector<std::string> scenes;
  for (const nlohmann::json& e : trace::only(events, "scene")) scenes.push_back(e["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"MinceMixingScene", "LoadingScene", "PattyMakingScene"}));
}

}  // namespace

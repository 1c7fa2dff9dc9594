// The tap form of the item protocol: a tap lifts the item, the next tap says where it goes, and the
// station hears the same pick-up, contacts and release as for a drag.
#include <gtest/gtest.h>

#include "interaction/Item.h"
#include "interaction/ItemFixture.h"
#include "platform/input/Focus.h"
#include "platform/time/Time.h"

using eng::Vec2;
using Message = ItemTestStation::Message;

namespace {

constexpr float kGlide = 0.35f, kDwell = 0.25f;
const Vec2 kHome{-300, -100};

class ItemTapTest : public ItemFixture {
 protected:
  void SetUp() override {
    ItemFixture::SetUp();
    engine->prefs().SetInt("TapToPlace", 1);
    plate = makeTarget("Plate", {300, 100});
    step();
  }
  Vec2 at() const { return item->transform().anchoredPosition(); }
  bool captured() const { return engine->events().pressCaptor() == &item->gameObject(); }

  eng::GameObject* plate = nullptr;
};

TEST_F(ItemTapTest, ATapLiftsItAndATapOnTheTargetGlidesItThereAsADragWould) {
  tap(kHome);
  EXPECT_EQ(station->received, (std::vector<Message>{{"SetSelectedItem", "Sausage"}}));
  EXPECT_TRUE(item->isHoldingItem);
  EXPECT_TRUE(captured());
  EXPECT_GT(at().y, kHome.y);  // raised a little: it waits
  // While lifted the keyboard's highlight goes to its target first.
  engine->input().pushNavKey(eng::NavKey::Next, true);
  step();
  EXPECT_EQ(engine->focus().current(), plate);

  tap({300, 100});
  run(kGlide / 2);
  EXPECT_GT(at().x, kHome.x + 50);  // on its way
  EXPECT_LT(at().x, 250);
  EXPECT_EQ(station->received.size(), 1u);
  run(kGlide / 2 + 0.05f);
  EXPECT_NEAR(at().x, 300, 1e-3f);
  EXPECT_EQ(station->received.back(), (Message{"ItemOnTriggerEnter", "Plate"}));
  // Left touching a target the station did nothing with, it waits there for the next tap.
  run(kDwell + 0.1f);
  EXPECT_TRUE(item->isHoldingItem);
  EXPECT_TRUE(captured());
  // A tap on nothing of its own drops it: back home with a release, as a wrong drop goes.
  tap({0, 280});
  run(kGlide + kDwell + 0.05f);
  EXPECT_EQ(station->received, (std::vector<Message>{{"SetSelectedItem", "Sausage"},
                                                     {"ItemOnTriggerEnter", "Plate"},
                                                     {"ItemOnTriggerExit", "Plate"},
                                                     {"ItemReleased", "Sausage"}}));
  EXPECT_FALSE(item->isHoldingItem);
  EXPECT_FALSE(captured());
  EXPECT_NEAR(at().x, kHome.x, 1e-3f);
  EXPECT_NEAR(at().y, kHome.y, 1e-3f);
}

TEST_F(ItemTapTest, AStationThatTakesItOnContactEndsTheTapForm) {
  station->onMessage = [this](const Message& m) {
    if (m.name == "ItemOnTriggerEnter") {
      item->EnableDrag(false);
      item->Reset();
    }
  };
  tap(kHome);
  tap({300, 100});
  run(kGlide + kDwell + 0.1f);
  EXPECT_FALSE(item->canDrag);
  EXPECT_FALSE(captured());
  EXPECT_NEAR(at().x, kHome.x, 1e-3f);  // where the station put it, no glide after
  // Taken, as a dragged item the station takes: no release of its own.
  EXPECT_EQ(station->received,
            (std::vector<Message>{
                {"SetSelectedItem", "Sausage"}, {"ItemOnTriggerEnter", "Plate"}, {"ItemOnTriggerExit", "Plate"}}));
}

// The placing press held: the item stays held where it went until the finger lifts, even past the
// dwell; a quick tap on the lifted item itself puts it back at once.
TEST_F(ItemTapTest, APlacingPressHeldKeepsItHeldAndATapOnItPutsItBack) {
  tap(kHome);
  press({0, 280});
  run(kGlide + kDwell + 1);
  EXPECT_TRUE(item->isHoldingItem);
  EXPECT_NEAR(at().x, 0, 1e-3f);
  release({0, 280});
  EXPECT_FALSE(item->isHoldingItem);
  EXPECT_EQ(station->received.back(), (Message{"ItemReleased", "Sausage"}));

  station->received.clear();
  tap(kHome);
  tap(kHome + Vec2{0, 24});
  EXPECT_EQ(station->received, (std::vector<Message>{{"SetSelectedItem", "Sausage"}, {"ItemReleased", "Sausage"}}));
  EXPECT_FALSE(captured());
  step(3);
  EXPECT_NEAR(at().y, kHome.y, 1e-3f);
}

// A dialog that stops time while the item waits puts it back: the dialog's first tap is its own.
TEST_F(ItemTapTest, StoppedTimePutsAWaitingItemBack) {
  tap(kHome);
  ASSERT_TRUE(captured());
  engine->time().setTimeScale(0);
  step();
  EXPECT_FALSE(captured());
  EXPECT_FALSE(item->isHoldingItem);
  EXPECT_EQ(station->received.back(), (Message{"ItemReleased", "Sausage"}));
  EXPECT_NEAR(at().y, kHome.y, 1e-3f);
}

// With the tap form off a tap drops the item at once; a tap made by the keyboard's choose key
// still lifts it, since a key cannot drag.
TEST_F(ItemTapTest, TheChooseKeyLiftsEvenWithTheTapFormOff) {
  engine->prefs().SetInt("TapToPlace", 0);
  tap(kHome);
  EXPECT_FALSE(item->isHoldingItem);
  engine->input().pushPointer(eng::PointerPhase::Down, 0, toScreen(kHome), true);
  step();
  engine->input().pushPointer(eng::PointerPhase::Up, 0, toScreen(kHome), true);
  step();
  EXPECT_TRUE(item->isHoldingItem);
  EXPECT_TRUE(captured());
}

}  // namespace

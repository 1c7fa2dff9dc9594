/*
 * Checks an item's idle animations against their timelines, and what starts, repeats and ends
 * them. Animate plays one cycle of the chosen type and, unless that is None, leaves a pending call
 * to itself for the next, so IsInvoking("Animate") tells whether another cycle will follow.
 * Picking the item up or calling DoAnimate(false) removes that pending call, while a release or
 * EnableDrag(true) can start the chain again.
 */
#include <gtest/gtest.h>

#include "interaction/Item.h"
#include "interaction/ItemFixture.h"

using eng::Vec3;
using Type = Item::AnimationType;

namespace {

// The item at rest scale 1, local y -100 and its shadow at local y -40, scale 1.
class ItemIdleTest : public ItemFixture {
 protected:
  // Runs until `t` seconds after the cycle was started (the cycle's first frame is the next one).
  void runTo(float t) {
    // Rounds to whole frames and advances by the frames really run, so errors do not add up.
    // Moments must rise within a test, and a test that begins a new cycle sets the elapsed time
    // back to 0 itself.
    const int frames = static_cast<int>((t - elapsed) * 60 + 0.5f);
    step(frames);
    elapsed += frames / 60.f;
  }
  float elapsed = 0;
};

// One sample of an idle timeline: the item's scale, local y offset and rotation, and its shadow.
struct Sample {
  // The offsets count from the rest places, so a dy of 50 means a local y of -50. The shadow is a
  // child of the item, and its own offset is measured within the item.
  float at;
  float scaleX, scaleY, dy, rotation;
  float shadowDy, shadowScale;
  bool shadowShown;
};

struct TimelineCase {
  const char* name;
  Type type;
  std::vector<Sample> samples;
};

class ItemTimelineTest : public ItemIdleTest, public ::testing::WithParamInterface<TimelineCase> {};

// Samples fall on the flat parts of the timelines (pauses and holds), or within a frame of a
// step's end for the wag.
TEST_P(ItemTimelineTest, PlaysItsStepsAtTheirTimes) {
  const TimelineCase& c = GetParam();
  item->animType = c.type;
  item->Animate();
  // The samples must be listed in rising time, because the clock runs on from one to the next.
  for (const Sample& s : c.samples) {
    runTo(s.at);
    SCOPED_TRACE(::testing::Message() << c.name << " at " << s.at);
    const eng::Transform& t = item->transform();
    EXPECT_NEAR(t.localScale().x, s.scaleX, 0.02f);
    EXPECT_NEAR(t.localScale().y, s.scaleY, 0.02f);
    EXPECT_NEAR(t.localPosition().y - (-100), s.dy, 0.5f);
    // A lean to the other side is listed as -15, so the angle is compared as a signed value and
    // not as 345.
    EXPECT_NEAR(t.localEulerAngles().z, s.rotation, 2.f);
    EXPECT_NEAR(shadow().transform().localPosition().y - (-40), s.shadowDy, 0.5f);
    EXPECT_NEAR(shadow().transform().localScale().x, s.shadowScale, 0.02f);
    EXPECT_EQ(shadow().activeSelf(), s.shadowShown);
  }
  // After the last sample the next cycle must still be pending, except for None, which does not
  // repeat.
  EXPECT_EQ(item->IsInvoking("Animate"), c.type != Type::None);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ItemTimelineTest,
    ::testing::Values(TimelineCase{"Scale",
                                   Type::Scale,
                                   {{0.9f, 1, 1, 0, 0, 0, 1, true},
                                    {1.3f, 0.9f, 1.1f, 0, 0, 0, 1, true},
                                    {1.6f, 1, 1, 0, 0, 0, 1, true},
                                    {2.9f, 1, 1, 0, 0, 0, 1, true},
                                    {3.3f, 0.9f, 1.1f, 0, 0, 0, 1, true}}},  // the next cycle began at 2.0
                      TimelineCase{"Bounce",
                                   Type::Bounce,
                                   {{0.9f, 1, 1, 0, 0, 0, 1, true},
                                    {1.3f, 0.9f, 1.1f, 50, 0, -40, 0.8f, true},
                                    {1.8f, 0.9f, 1.1f, 0, 0, 0, 1, true},
                                    {2.05f, 1, 1, 0, 0, 0, 1, true},
                                    {3.3f, 0.9f, 1.1f, 50, 0, -40, 0.8f, true}}},
                      TimelineCase{"Wave",
                                   Type::Wave,
                                   {{1.3f, 0.9f, 1.1f, 40, 0, 0, 1, false},
                                    {1.53f, 1, 1, 40, 15, 0, 1, false},
                                    {1.83f, 1, 1, 40, -15, 0, 1, false},
                                    {2.65f, 1, 1, 40, 0, 0, 1, false},
                                    {3.f, 1.1f, 0.9f, 0, 0, 0, 1, true},
                                    {3.3f, 1, 1, 0, 0, 0, 1, true},
                                    {5.f, 1, 1, 0, 0, 0, 1, true},
                                    {5.4f, 0.9f, 1.1f, 40, 0, 0, 1, false}}},  // the next cycle began at 4.1
                      TimelineCase{
                          "None", Type::None, {{1.3f, 1, 1, 0, 0, 0, 1, true}, {3.3f, 1, 1, 0, 0, 0, 1, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemIdleTest, ACycleTakesTheScaleXItFindsAsTheRestScaleAndLeavesZAtZero) {
  // The steps add to the x scale: 1.2 - 0.1 = 1.1 across and 1.2 + 0.1 = 1.3 upwards. The 0.8 in y
  // is not used and not restored, so the cycle ends with 1.2 in both.
  item->transform().setLocalScale({1.2f, 0.8f, 1});
  item->Animate();
  runTo(1.3f);
  EXPECT_NEAR(item->transform().localScale().x, 1.1f, 1e-3f);
  EXPECT_NEAR(item->transform().localScale().y, 1.3f, 1e-3f);
  runTo(1.6f);
  EXPECT_NEAR(item->transform().localScale().x, 1.2f, 1e-3f);
  EXPECT_NEAR(item->transform().localScale().y, 1.2f, 1e-3f);
  EXPECT_EQ(item->transform().localScale().z, 0);
}

TEST_F(ItemIdleTest, APickUpMidHopDropsEveryPendingStepAndAReleaseStartsAFreshCycle) {
  item->animType = Type::Bounce;
  item->DoAnimate(true);
  runTo(1.2f);  // rising
  down();
  EXPECT_FALSE(item->IsInvoking("Animate"));
  // An old chain would be in its second hop by now, since that cycle would have begun at 2.0 s.
  runTo(3.5f);  // nothing of the old chain runs
  EXPECT_NEAR(item->transform().localScale().x, 1, 1e-3f);
  up();
  const Vec3 home = item->transform().localPosition();
  // The item was picked up in mid-hop, so this shows that it goes back to its rest height and not
  // to the height where it was caught.
  EXPECT_NEAR(home.y, -100, 1e-3f);
  EXPECT_NEAR(item->transform().localScale().y, 1, 1e-3f);
  EXPECT_TRUE(shadow().activeSelf());
  // The release began a new cycle, so the moments below count from here.
  elapsed = 0;
  runTo(1.3f);  // the fresh cycle hops
  EXPECT_NEAR(item->transform().localPosition().y, -50, 0.5f);
}

TEST_F(ItemIdleTest, DoAnimateFalseLetsTheRunningCycleEndAndStartsNoOther) {
  item->DoAnimate(true);
  runTo(1.1f);
  // Removes just the pending next cycle. The steps of the current one stay scheduled and bring the
  // scale back to 1; dropping them here would leave the item squashed.
  item->DoAnimate(false);
  EXPECT_FALSE(item->IsInvoking("Animate"));
  runTo(1.3f);
  EXPECT_NEAR(item->transform().localScale().x, 0.9f, 0.02f);  // still squashing
  // A second cycle would be squashing at this moment, 2.0 + 1.3 s, so a scale of 1 shows that none
  // began.
  runTo(3.3f);
  EXPECT_NEAR(item->transform().localScale().x, 1, 1e-3f);
  EXPECT_NEAR(item->transform().localScale().y, 1, 1e-3f);
}

TEST_F(ItemIdleTest, CreationAndEnableDragStartACycleOnlyWhenAllowedToAnimate) {
  struct Case {
    bool canAnimate, canDrag;
    bool cycles;
  };
  // Creation needs both flags, but EnableDrag(true) supplies the drag flag itself, so afterwards
  // canAnimate alone decides. The case with canAnimate and without canDrag shows the difference:
  // no cycle at creation, one after enabling.
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.canAnimate << c.canDrag);
    eng::GameObject* go = picture("Fresh", table, {0, 0}, {100, 100});
    go->SetActive(false);  // fields are set before creation runs, as scene loading does
    auto* fresh = go->AddComponent<Item>();
    fresh->canAnimate = c.canAnimate;
    fresh->canDrag = c.canDrag;
    go->SetActive(true);
    EXPECT_EQ(fresh->IsInvoking("Animate"), c.cycles);
    fresh->EnableDrag(false);
    // Clears a cycle still pending from creation, so the next check sees just what
    // EnableDrag(true) starts.
    fresh->CancelInvoke("Animate");
    fresh->EnableDrag(true);
    EXPECT_EQ(fresh->IsInvoking("Animate"), c.canAnimate);
    world().Destroy(go);
    // Destroy takes effect at the end of the frame, so this frame removes the item before the next
    // case makes its own.
    step();
  }
}

}  // namespace

/*
 * Checks which trigger messages physics sends, to whom and in what order. TriggerProbe writes each
 * message to a journal owned by the fixture and can run a callback that changes the world in the
 * middle of delivery. Tests place 1 x 1 zones, move them by their transforms, call step() to let
 * physics find the pairs, and read the lines with take(). Enters and stays come from a step,
 * whereas taking away a body, a collider or an object ends its overlaps at once. The exact lists
 * make the order of messages part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistration.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace eng;

namespace eng {
// Writes every trigger message it gets as "label phase other" and can act on an enter or a stay.
class TriggerProbe : public Behaviour {
  ENG_COMPONENT(TriggerProbe)
 public:
  static inline std::vector<std::string>* journal = nullptr;
  // When empty, the object's name is used. Tests set it to tell apart two probes on one object.
  std::string label;
  // Set per test and left empty otherwise; an empty std::function must not be called, hence the
  // checks before use.
  std::function<void(TriggerProbe&, Collider2D&)> onEnter, onStay;

  void OnTriggerEnter2D(Collider2D& other) override {
    // Written before the callback runs, so messages that the callback sets off appear after the
    // one that caused them.
    note("enter", other);
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerStay2D(Collider2D& other) override {
    note("stay", other);
    if (onStay) onStay(*this, other);
  }
  void OnTriggerExit2D(Collider2D& other) override { note("exit", other); }

 private:
  void note(const char* phase, Collider2D& other) {
    // The other side is named after the collider that was met, which need not be on the object
    // that carries the body.
    if (journal) journal->push_back((label.empty() ? name() : label) + " " + phase + " " + other.name());
  }
};
ENG_TYPE(TriggerProbe, Behaviour) {}
}  // namespace eng

namespace {
using Lines = std::vector<std::string>;
}

class Physics2DTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    TriggerProbe::journal = &journal;
  }
  void TearDown() override {
    // The base goes first, so messages sent during tear-down still find a live journal; the
    // pointer is cleared before the vector is destroyed with the fixture.
    EngineTest::TearDown();
    TriggerProbe::journal = nullptr;
  }
  Physics2D& physics() { return engine->physics(); }
  // A 1 x 1 box collider with a probe, at a world position.
  GameObject* zone(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* go = world().CreateObject(name, parent ? &parent->transform() : nullptr);
    // A world position even under a parent, so test coordinates can be compared directly.
    go->transform().setPosition({at.x, at.y, 0});
    go->AddComponent<BoxCollider2D>()->size = {1, 1};
    go->AddComponent<TriggerProbe>();
    return go;
  }
  // A zone that moves: it carries a kinematic body.
  GameObject* mover(const std::string& name, Vec2 at) {
    GameObject* go = zone(name, at);
    go->AddComponent<Rigidbody2D>();
    return go;
  }
  // Places the object directly, with no path in between; physics sees only where it stands at the
  // next step.
  static void moveTo(GameObject* go, Vec2 at) { go->transform().setPosition({at.x, at.y, 0}); }
  // Empties the journal as it reads it, so each expectation covers only what came after the
  // previous take().
  Lines take() { return std::exchange(journal, {}); }
  Lines journal;
};

TEST_F(Physics2DTest, KinematicBodyMovedOntoTriggerEntersOnceStaysAndExitsWhenMovedAway) {
  GameObject* grill = zone("Grill", {0, 0});
  GameObject* steak = mover("Steak", {5, 0});
  step();
  EXPECT_TRUE(take().empty());

  // Two unit boxes overlap while their centres are less than 1 apart: 0.8 enters here and 1.2
  // leaves below.
  moveTo(steak, {0.8f, 0});
  step();
  EXPECT_EQ(take(), (Lines{"Grill enter Steak", "Steak enter Grill"}));
  EXPECT_TRUE(physics().IsTouching(*grill->GetComponent<Collider2D>(), *steak->GetComponent<Collider2D>()));

  step(2);
  // One stay for each side in each of the two frames, and no second enter.
  EXPECT_EQ(take(), (Lines{"Grill stay Steak", "Steak stay Grill", "Grill stay Steak", "Steak stay Grill"}));

  moveTo(steak, {1.2f, 0});
  step();
  EXPECT_EQ(take(), (Lines{"Grill exit Steak", "Steak exit Grill"}));
  step(2);
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(physics().IsTouching(*grill->GetComponent<Collider2D>(), *steak->GetComponent<Collider2D>()));
}

TEST_F(Physics2DTest, PairsReportOnlyWithAMovingBodyAndATrigger) {
  // Stands for having no Rigidbody2D at all. The body types are cast to int so that one column can
  // hold either.
  constexpr int kNone = -1;
  const int kin = static_cast<int>(BodyType::Kinematic), dyn = static_cast<int>(BodyType::Dynamic),
            sta = static_cast<int>(BodyType::Static);
  struct Case {
    const char* label;
    int bodyA, bodyB;
    bool triggerA, triggerB;
    bool reports;
  } cases[] = {
      {"no bodies", kNone, kNone, true, true, false},          {"two static bodies", sta, sta, true, true, false},
      {"static body and none", sta, kNone, true, true, false}, {"kinematic and none", kin, kNone, true, true, true},
      {"none and dynamic", kNone, dyn, true, true, true},      {"dynamic and static", dyn, sta, true, true, true},
      {"two kinematic bodies", kin, kin, true, true, true},    {"one trigger is enough", kin, kNone, false, true, true},
      {"no trigger", kin, kNone, false, false, false},
  };
  std::vector<std::pair<GameObject*, GameObject*>> made;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Cases are 10 apart, while the zones within one are 0.5 apart and so overlap. Only the bodies
    // and triggers decide whether a pair reports.
    const float x = 10.f * static_cast<float>(i);
    GameObject* a = zone("A" + std::to_string(i), {x, 0});
    GameObject* b = zone("B" + std::to_string(i), {x + 0.5f, 0});
    a->GetComponent<Collider2D>()->isTrigger = c.triggerA;
    b->GetComponent<Collider2D>()->isTrigger = c.triggerB;
    if (c.bodyA != kNone) a->AddComponent<Rigidbody2D>()->bodyType = static_cast<BodyType>(c.bodyA);
    if (c.bodyB != kNone) b->AddComponent<Rigidbody2D>()->bodyType = static_cast<BodyType>(c.bodyB);
    made.emplace_back(a, b);
  }
  step();
  const Lines lines = take();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].label);
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    // Both sides must be told. The lines are searched for because the journal holds the messages
    // of all cases together.
    const bool told = std::find(lines.begin(), lines.end(), a + " enter " + b) != lines.end() &&
                      std::find(lines.begin(), lines.end(), b + " enter " + a) != lines.end();
    EXPECT_EQ(told, cases[i].reports);
    EXPECT_EQ(
        physics().IsTouching(*made[i].first->GetComponent<Collider2D>(), *made[i].second->GetComponent<Collider2D>()),
        cases[i].reports);
  }
  // Five of the nine rows report; overlapping pairs that do not report must not be counted as
  // contacts either.
  EXPECT_EQ(physics().contactCount(), 5u);
}

TEST_F(Physics2DTest, CollidersAttachToTheNearestBodyAboveAndTellItsObject) {
  GameObject* grill = zone("Grill", {0, 0});
  GameObject* tray = world().CreateObject("Tray");
  tray->transform().setPosition({3, 0, 0});
  auto* trayBody = tray->AddComponent<Rigidbody2D>();
  // The tray has a body and a probe but no collider, so what it hears can only come from the
  // colliders riding on it.
  tray->AddComponent<TriggerProbe>();
  GameObject* left = zone("Left", {3, 0}, tray);
  GameObject* right = zone("Right", {3.8f, 0}, tray);  // overlaps Left, but rides the same body
  // Cup is a child of Right, but its own body is nearer than the tray's. It spans x 3.7 to 4.7,
  // clear of Left, which ends at 3.5.
  GameObject* cup = zone("Cup", {4.2f, 0.6f}, right);  // overlaps Right only, on a body of its own
  auto* cupBody = cup->AddComponent<Rigidbody2D>();
  EXPECT_EQ(left->GetComponent<Collider2D>()->attachedRigidbody(), trayBody);
  EXPECT_EQ(right->GetComponent<Collider2D>()->attachedRigidbody(), trayBody);
  EXPECT_EQ(cup->GetComponent<Collider2D>()->attachedRigidbody(), cupBody);
  EXPECT_EQ(grill->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  step();
  // Right's collider and the object with its body are both told of Cup, while Cup hears once,
  // about the collider it met.
  EXPECT_EQ(take(), (Lines{"Right enter Cup", "Tray enter Cup", "Cup enter Right"}))
      << "Left and Right share a body and never pair";

  // The children come along: Left is now at 0.5 and overlaps Grill, while Right at 1.3 starts at
  // 0.8 and does not.
  moveTo(tray, {0.5f, 0});
  step();
  EXPECT_EQ(take(), (Lines{"Grill enter Left", "Left enter Grill", "Tray enter Grill", "Right stay Cup",
                           "Tray stay Cup", "Cup stay Right"}));

  world().Destroy(trayBody);
  // Sent during Destroy(), without a step. Right and Cup part as well, although Cup still has its
  // own body, because the pair was made while Right rode on the tray's.
  EXPECT_EQ(take(), (Lines{"Grill exit Left", "Left exit Grill", "Tray exit Grill", "Right exit Cup", "Tray exit Cup",
                           "Cup exit Right"}));
  EXPECT_EQ(left->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  step();
  EXPECT_EQ(take(), (Lines{"Right enter Cup", "Cup enter Right"}))
      << "Grill and Left are both static now; Cup still moves, and the tray is no longer told";
}

TEST_F(Physics2DTest, RemovingSupportEndsOverlapsAtOnceWithExits) {
  struct Case {
    const char* label;
    std::function<void(World&, GameObject* zone, GameObject* hand)> act;
    // When only a body or collider goes, both sides hear the exit. When a whole object is hidden
    // or destroyed, only the one that remains does.
    Lines told;
  } cases[] = {
      {"body destroyed",
       [](World& w, GameObject*, GameObject* h) { w.Destroy(h->GetComponent<Rigidbody2D>()); },
       {"Zone exit Hand", "Hand exit Zone"}},
      {"body disabled",
       [](World&, GameObject*, GameObject* h) { h->GetComponent<Rigidbody2D>()->setEnabled(false); },
       {"Zone exit Hand", "Hand exit Zone"}},
      {"collider disabled",
       [](World&, GameObject*, GameObject* h) { h->GetComponent<Collider2D>()->setEnabled(false); },
       {"Zone exit Hand", "Hand exit Zone"}},
      {"collider destroyed",
       [](World& w, GameObject*, GameObject* h) { w.Destroy(h->GetComponent<Collider2D>()); },
       {"Zone exit Hand", "Hand exit Zone"}},
      {"moving object hidden", [](World&, GameObject*, GameObject* h) { h->SetActive(false); }, {"Zone exit Hand"}},
      {"moving object's parent hidden",
       [](World&, GameObject*, GameObject* h) { h->transform().parent()->gameObject().SetActive(false); },
       {"Zone exit Hand"}},
      {"moving object destroyed", [](World& w, GameObject*, GameObject* h) { w.Destroy(h); }, {"Zone exit Hand"}},
      {"other object destroyed", [](World& w, GameObject* z, GameObject*) { w.Destroy(z); }, {"Hand exit Zone"}},
      {"other object hidden", [](World&, GameObject* z, GameObject*) { z->SetActive(false); }, {"Hand exit Zone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Arm and Zone are used again in the clean-up, after a case may have destroyed Zone, so they
    // are held by Ref. Hand is not used after act() and stays a plain pointer.
    Ref<GameObject> arm = world().CreateObject("Arm");
    Ref<GameObject> z = zone("Zone", {0, 0});
    GameObject* hand = zone("Hand", {0.5f, 0}, arm);
    hand->AddComponent<Rigidbody2D>();
    step();
    ASSERT_EQ(take(), (Lines{"Zone enter Hand", "Hand enter Zone"}));
    c.act(world(), z, hand);
    EXPECT_EQ(take(), c.told) << "at once, before the next update";
    EXPECT_EQ(physics().contactCount(), 0u);
    // Further steps must neither repeat the exits nor start the overlap again.
    step(2);
    EXPECT_TRUE(take().empty());
    world().Destroy(arm.get());
    world().Destroy(z.get());
    // Destroyed objects leave at the end of the frame, so a step is needed before the next case
    // creates the same names. The take() after it throws away whatever the clean-up wrote.
    step();
    take();
  }
}

TEST_F(Physics2DTest, HandlerThatDestroysItsOwnObjectOnEnterHearsNothingMore) {
  // Told first: the other side never heard a beginning, so it hears no end either.
  GameObject* first = mover("First", {0, 0});
  zone("Plate", {0.5f, 0});
  // Told second: the side told first hears the end at once.
  zone("Bin", {10, 0});
  GameObject* second = mover("Second", {10.5f, 0});
  for (GameObject* go : {first, second}) {
    // Set while the object still has a single probe. The second one, added below, would write a
    // line of its own if delivery went on after the destruction.
    go->GetComponent<TriggerProbe>()->onEnter = [](TriggerProbe& p, Collider2D&) {
      p.gameObject().world().Destroy(&p.gameObject());
    };
    go->AddComponent<TriggerProbe>()->label = go->name() + "'s second probe";
  }
  step();
  // Plate gets no line at all. Bin had already heard its enter, so it gets the exit as soon as
  // Second destroys itself, and neither second probe is told anything.
  EXPECT_EQ(take(), (Lines{"First enter Plate", "Bin enter Second", "Second enter Bin", "Bin exit Second"}));
  step(3);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(world().Find("First"), nullptr);
  EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(Physics2DTest, HandlerThatEndsAnOverlapStopsTheRestOfItsDelivery) {
  GameObject* hand = mover("Hand", {0, 0});
  hand->AddComponent<TriggerProbe>()->label = "Hand's second probe";
  zone("Plate", {0.5f, 0});
  // Goes to the probe that came with mover(), which is told before the second one and so can end
  // the overlap before that one gets its stay.
  hand->GetComponent<TriggerProbe>()->onStay = [](TriggerProbe& p, Collider2D& other) {
    p.gameObject().world().Destroy(&other.gameObject());
  };
  step();
  EXPECT_EQ(take(), (Lines{"Hand enter Plate", "Hand's second probe enter Plate", "Plate enter Hand"}));
  step();
  // Both exits are sent from inside the first probe's callback, while the stay is still being
  // delivered.
  EXPECT_EQ(take(), (Lines{"Hand stay Plate", "Hand exit Plate", "Hand's second probe exit Plate"}))
      << "no stay after the exit; the plate, on its way out, hears nothing";
  step();
  EXPECT_TRUE(take().empty());
}

TEST_F(Physics2DTest, HandlersMayDestroyReparentAndAddCollidersMidDelivery) {
  GameObject* z1 = zone("Z1", {0, 0});
  GameObject* z2 = zone("Z2", {0.1f, 0});
  GameObject* z3 = zone("Z3", {0.2f, 0});
  GameObject* hand = mover("Hand", {0.5f, 0});
  bool acted = false;
  z1->GetComponent<TriggerProbe>()->onEnter = [&](TriggerProbe&, Collider2D&) {
    // Z1 gets another enter in the next step, when Z3 counts as a moving collider. Without this
    // guard the handler would run again and add a second Z4.
    if (std::exchange(acted, true)) return;
    world().Destroy(z2);
    z3->transform().SetParent(&hand->transform());
    // Spans 0.8 to 1.8, which overlaps Hand's 0 to 1 but not Z1, ending at 0.5. Added during
    // delivery, it is first paired in the next step.
    zone("Z4", {1.3f, 0});
  };
  step();
  EXPECT_EQ(take(), (Lines{"Z1 enter Hand", "Hand enter Z1", "Z3 enter Hand", "Hand enter Z3"}))
      << "Z2 went before it was told; Z3 was still a pair this update";
  step();
  // Exits come first, then enters, then stays. Hand gets a second enter for Z1 on behalf of Z3,
  // while its own contact with Z1 goes on as a stay.
  EXPECT_EQ(take(), (Lines{"Z3 exit Hand", "Hand exit Z3", "Z1 enter Z3", "Z3 enter Z1", "Hand enter Z1",
                           "Hand enter Z4", "Z4 enter Hand", "Z1 stay Hand", "Hand stay Z1"}))
      << "Z3 now rides the hand's body: no pair with the hand, a new one with Z1, whose news reaches the hand too";
}

TEST_F(Physics2DTest, OverlapPointFindsLiveCollidersInCreationOrder) {
  GameObject* box = zone("Box", {0, 0});
  GameObject* ring = world().CreateObject("Ring");
  ring->transform().setPosition({0.6f, 0, 0});
  ring->AddComponent<CircleCollider2D>()->radius = 0.5f;
  // This zone and the next cover the first point asked about, so only being hidden or disabled
  // keeps them out of the result.
  zone("Hidden", {0, 0})->SetActive(false);
  zone("Off", {0, 0})->GetComponent<Collider2D>()->setEnabled(false);
  // Asked without any step(), so the query does not depend on contacts found earlier. Box ends at
  // x = 0.5 and Ring spans 0.1 to 1.1, so 0.3 lies in both.
  EXPECT_EQ(physics().OverlapPoint({0.3f, 0}),
            (std::vector<Collider2D*>{box->GetComponent<Collider2D>(), ring->GetComponent<Collider2D>()}));
  EXPECT_EQ(physics().OverlapPoint({1.0f, 0}), (std::vector<Collider2D*>{ring->GetComponent<Collider2D>()}));
  // 0.55 above Ring's centre is beyond its radius of 0.5, and x = 0.6 is past Box's edge.
  EXPECT_TRUE(physics().OverlapPoint({0.6f, 0.55f}).empty());
}

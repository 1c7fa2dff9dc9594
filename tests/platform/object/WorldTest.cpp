/*
 * Checks the object world: life cycle order, activation, messages by name, reparenting, sibling
 * order, lookup, anchored rects and scene clearing. LifeProbe writes each life cycle call into a
 * journal owned by the fixture, so tests can compare the order across several objects. Objects
 * made with CreateUnconstructed() stay quiet until Construct() runs on their root, which lets a
 * test add and label probes first. Some effects come at once and others wait for step(), and the
 * tests check on which side of that line each one falls.
 */
#include <gtest/gtest.h>

#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistration.h"
#include "support/EngineTest.h"

using namespace eng;

namespace eng {
// Records its life cycle calls into a shared journal.
class LifeProbe : public Behaviour {
  ENG_COMPONENT(LifeProbe)
 public:
  static inline std::vector<std::string>* journal = nullptr;
  // Goes in front of each journal line. Calls that arrive before a test sets its own label are
  // written as "p".
  std::string label = "p";
  int pings = 0;
  std::string lastText;
  void note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update(float) override { note("Update"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void Ping() { ++pings; }
  void Say(std::string text) { lastText = std::move(text); }
};
ENG_TYPE(LifeProbe, Behaviour) {
  b.field("label", &LifeProbe::label);
  // SendMessage() finds operations by the name given here, not by the C++ method name.
  b.op("Ping", &LifeProbe::Ping);
  b.op("Say", &LifeProbe::Say);
}

// A second behaviour answering one of the same operations.
class PingEcho : public Behaviour {
  ENG_COMPONENT(PingEcho)
 public:
  int pings = 0;
  void Ping() { ++pings; }
};
// Registers the same name as LifeProbe on an unrelated class, so one message has two kinds of
// receiver.
ENG_TYPE(PingEcho, Behaviour) { b.op("Ping", &PingEcho::Ping); }
}  // namespace eng

class WorldTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LifeProbe::journal = &journal;
  }
  void TearDown() override {
    // The base goes first while the journal is still connected, so life cycle calls made during
    // tear-down write to a live vector. The pointer is cleared before the fixture, and the vector
    // with it, goes away.
    EngineTest::TearDown();
    LifeProbe::journal = nullptr;
  }
  LifeProbe* probe(GameObject* go, const std::string& label) {
    auto* p = go->AddComponent<LifeProbe>();
    // Set only after AddComponent() returns. Tests that compare labels in the journal therefore
    // add probes to unconstructed objects, whose Awake is still to come.
    p->label = label;
    return p;
  }
  std::vector<std::string> journal;
};

TEST_F(WorldTest, LifeCycleRunsInOrderAndDestroyWaitsForTheEndOfTheFrame) {
  GameObject* parent = world().CreateUnconstructed("Parent", nullptr, false);
  GameObject* child = world().CreateUnconstructed("Child", &parent->transform(), false);
  probe(parent, "a");
  probe(child, "b");
  // Constructing the parent covers the child too: a gets both Awake and OnEnable before b gets its
  // first call.
  world().Construct(*parent);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.clear();
  step();
  // Here the order runs across objects instead: both Starts come before the first Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
  journal.clear();
  world().Destroy(parent);
  EXPECT_TRUE(journal.empty()) << "nothing happens before the end of the frame";
  step();
  EXPECT_EQ(world().Find("Child"), nullptr);
  // Searched for rather than compared as a whole list, because the frame may also write other
  // lines, such as updates, before the objects go.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "b.OnDestroy"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "a.OnDisable"), journal.end());
}

TEST_F(WorldTest, InactiveObjectsWaitForActivationAndHidingDisablesTheSubtree) {
  GameObject* parent = world().CreateUnconstructed("Parent", nullptr, false);
  // Done before Construct(), so the child is built under an inactive parent and its Awake is held
  // back.
  parent->SetActive(false);
  GameObject* child = world().CreateUnconstructed("Child", &parent->transform(), false);
  probe(child, "b");
  world().Construct(*parent);
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  // No step() in between: SetActive() makes these calls before it returns.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"b.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // Hiding the parent leaves the child's own flag alone; only its state in the hierarchy changes.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(world().Find("Child"), nullptr) << "Find sees active objects only";
}

TEST_F(WorldTest, SendMessageReachesEveryBehaviourWithTheOperationAndLogsWhenNoneHasIt) {
  GameObject* go = world().CreateObject("SceneManager");
  auto* a = probe(go, "a");
  auto* echo = go->AddComponent<PingEcho>();
  go->SendMessage("Ping");
  // The extra argument is passed on to the operation's string parameter.
  go->SendMessage("Say", std::string("hello"));
  EXPECT_EQ(a->pings, 1);
  EXPECT_EQ(echo->pings, 1);
  EXPECT_EQ(a->lastText, "hello");
  go->SendMessage("Nope");
  // A message without a receiver is logged as an error that names both the message and the object.
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "SendMessage Nope has no receiver on SceneManager"));
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
  GameObject* a = world().CreateObject("A");
  a->transform().setLocalPosition({10, 0, 0});
  a->transform().setLocalScale({2, 2, 1});
  a->transform().setLocalRotation(90);
  GameObject* b = world().CreateObject("B");
  b->transform().setLocalPosition({4, 6, 0});
  b->transform().SetParent(&a->transform(), true);
  // A keeps its own move, turn and scale, so B's local values must make up for them: local (3, 3)
  // doubled is (6, 6), turned by 90 degrees (-6, 6), and moved by 10 gives (4, 6) again. The local
  // scale halves to cancel the parent's 2.
  EXPECT_NEAR(b->transform().position().x, 4, 1e-4);
  EXPECT_NEAR(b->transform().position().y, 6, 1e-4);
  EXPECT_NEAR(b->transform().localScale().x, 0.5f, 1e-4);
  GameObject* c = world().CreateObject("C");
  c->transform().setLocalPosition({1, 0, 0});
  c->transform().SetParent(&a->transform(), false);
  // Without keeping the placement, the local (1, 0) is read in A's space: doubled to (2, 0),
  // turned to (0, 2), moved to (10, 2).
  EXPECT_NEAR(c->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(c->transform().position().y, 2, 1e-4);
}

TEST_F(WorldTest, SiblingOrderAndPathLookup) {
  GameObject* root = world().CreateObject("Menu");
  GameObject* x = world().CreateObject("Steak", &root->transform());
  GameObject* y = world().CreateObject("Burger", &root->transform());
  y->transform().SetSiblingIndex(0);
  EXPECT_EQ(root->transform().GetChild(0), &y->transform());
  // Burger was made second; moving it to the front pushes Steak from 0 to 1.
  EXPECT_EQ(x->transform().GetSiblingIndex(), 1);
  // The world takes a path from a root object, while a transform looks among its own children.
  EXPECT_EQ(world().Find("Menu/Steak"), x);
  EXPECT_EQ(root->transform().Find("Burger"), &y->transform());
  y->setTag("Music");
  EXPECT_EQ(world().FindWithTag("Music"), y);
}

TEST_F(WorldTest, AnchorsPlaceARectInsideItsParent) {
  GameObject* canvas = makeCanvas();
  GameObject* panel = makeUi("Panel", canvas, {0, 0}, {400, 200});
  GameObject* corner = makeUi("Corner", panel, {10, -10}, {50, 50});
  // Both anchors on the parent's top left corner, which lies at (-200, 100) from the centre of a
  // 400 x 200 panel.
  corner->transform().setAnchors({0, 1}, {0, 1});
  corner->transform().setAnchoredPosition({10, -10});
  const Vec3 local = corner->transform().localPosition();
  EXPECT_FLOAT_EQ(local.x, -200 + 10);
  EXPECT_FLOAT_EQ(local.y, 100 - 10);
  // Stretching anchors size the rect from the parent.
  corner->transform().setAnchors({0, 0}, {1, 1});
  // With stretched anchors the delta is added to the parent's size: 400 - 20 = 380 and 200 - 20 =
  // 180.
  corner->transform().setSizeDelta({-20, -20});
  EXPECT_FLOAT_EQ(corner->transform().rectSize().x, 380);
  EXPECT_FLOAT_EQ(corner->transform().rectSize().y, 180);
}

TEST_F(WorldTest, KeptObjectsSurviveASceneClear) {
  GameObject* music = world().CreateObject("Music");
  world().DontDestroyOnLoad(music);
  world().CreateObject("Table");
  // Takes effect without a step(): Table can no longer be found right after the call.
  world().clearScene();
  EXPECT_EQ(world().Find("Music"), music);
  EXPECT_EQ(world().Find("Table"), nullptr);
}

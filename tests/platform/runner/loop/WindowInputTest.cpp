/*
 * Puts hand-made SDL events on SDL's own queue and checks what the engine makes of them: pointers,
 * the back key, the screen size, quitting, and suspending or resuming. The fixture's helpers push
 * events, and drain polls them through WindowInput and takes the frame's pointers from the
 * engine's input, so what is pushed between two drains counts as one frame. The last test opens a
 * real window, if it can, and lets SDL send the events itself.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowMode.h"
#include "platform/runner/loop/WindowInput.h"
#include "platform/services/App.h"
#include "platform/services/Prefs.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using namespace eng;

// Feeds SDL events through the queue (no window: window points are pixels, 1280 x 720).
class WindowInputTest : public EngineTest {
 protected:
  // The SDL queue belongs to the process, not to the fixture, so events left by earlier code would
  // otherwise show up in the first drain. The engine has to exist before the WindowInput that
  // refers to it.
  void SetUp() override {
    EngineTest::SetUp();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    input = std::make_unique<WindowInput>(*engine);
  }
  // `which` is the mouse's id: SDL_TOUCH_MOUSEID for the mouse events a touch screen makes up.
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    // SDL_Event is a union: the type decides whether the motion or the button member is the one
    // read, so only that one is filled and the rest stays zero.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // SDL gives finger positions as fractions of the window with y down, not as pixels: (0.25, 0.75)
  // becomes (320, 180) in the engine's y-up pixels, since 720 - 0.75 * 720 = 180.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  void windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    SDL_PushEvent(&e);
  }
  void appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }
  void key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
  }
  // The poll must come before beginFrame, which hands over what the poll collected. A quit makes
  // the poll return false, so a test that quits calls poll itself.
  std::vector<PointerInput> drain() {
    EXPECT_TRUE(input->poll());
    return engine->input().beginFrame();
  }
  std::unique_ptr<WindowInput> input;
};

TEST_F(WindowInputTest, MouseAndFingersBecomePointersWithYUp) {
  finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f);  // the first finger is pointer 0
  finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);    // a second finger gets the next free id
  finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
  finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 20);   // pointer 0 is free again: the mouse
  finger(SDL_FINGERDOWN, 79, 1.f, 1.f);  // with the mouse down, fingers start at 1; 78 holds it
  mouse(SDL_MOUSEMOTION, 110, 30);
  mouse(SDL_MOUSEBUTTONUP, 110, 30);
  const std::vector<PointerInput> got = drain();
  struct Expect {
    PointerPhase phase;
    int id;
    Vec2 at;
  };
  // Mouse points are flipped too: y 20 becomes 720 - 20 = 700. Finger 79 gets id 2 because the
  // mouse has 0 and finger 78 still holds 1.
  const std::vector<Expect> want = {
      {PointerPhase::Down, 0, {320, 180}}, {PointerPhase::Down, 1, {640, 360}}, {PointerPhase::Move, 0, {640, 540}},
      {PointerPhase::Up, 0, {640, 540}},   {PointerPhase::Down, 0, {100, 700}}, {PointerPhase::Down, 2, {1280, 0}},
      {PointerPhase::Move, 0, {110, 690}}, {PointerPhase::Up, 0, {110, 690}},
  };
  // A differing count ends the test here, as the loop below would index past the end of the
  // shorter list.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].phase, want[i].phase) << i;
    EXPECT_EQ(got[i].id, want[i].id) << i;
    EXPECT_NEAR(got[i].position.x, want[i].at.x, 0.01) << i;
    EXPECT_NEAR(got[i].position.y, want[i].at.y, 0.01) << i;
  }
}

// A touch screen sends each finger's change and then the mouse change it makes up from it: the
// finger alone reaches the game, once, and the mouse is free again after the lift.
TEST_F(WindowInputTest, ATouchScreensMadeUpMouseEventsAreNotASecondPointer) {
  // The second pass gives the made-up events an ordinary mouse id, so the id alone cannot tell
  // them from a real mouse; they must still add no pointer.
  for (const Uint32 which : {static_cast<Uint32>(SDL_TOUCH_MOUSEID), Uint32{0}}) {
    finger(SDL_FINGERDOWN, 5, 0.25f, 0.75f);
    mouse(SDL_MOUSEBUTTONDOWN, 320, 540, which);
    finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
    mouse(SDL_MOUSEMOTION, 640, 360, which);
    finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 640, 360, which);
    const std::vector<PointerInput> got = drain();
    const std::vector<PointerPhase> want = {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up};
    ASSERT_EQ(got.size(), want.size()) << "mouse id " << which;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].phase, want[i]) << i;
      EXPECT_EQ(got[i].id, 0) << i;
    }
    EXPECT_NEAR(got[0].position.x, 320, 0.01);
    EXPECT_NEAR(got[0].position.y, 180, 0.01);
  }
  // With no finger involved, the same kind of events must come through as a press and a lift.
  mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  mouse(SDL_MOUSEBUTTONUP, 10, 20);
  const std::vector<PointerInput> after = drain();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].phase, PointerPhase::Down);
  EXPECT_EQ(after[1].phase, PointerPhase::Up);
}

TEST_F(WindowInputTest, BackKeysResizeAndQuit) {
  key(SDL_SCANCODE_AC_BACK);
  drain();
  EXPECT_TRUE(engine->input().backPressed());
  // A back press lasts for one frame: the next one, even with another key in it, reads false
  // again.
  key(SDL_SCANCODE_SPACE);
  drain();
  EXPECT_FALSE(engine->input().backPressed());
  key(SDL_SCANCODE_ESCAPE);
  drain();
  EXPECT_TRUE(engine->input().backPressed());

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 1024;
  e.window.data2 = 768;
  SDL_PushEvent(&e);
  drain();
  EXPECT_EQ(engine->app().screenWidth(), 1024);
  EXPECT_EQ(engine->app().screenHeight(), 768);

  // Clears the size event's data out of the union before it is reused.
  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(input->poll());
}

TEST_F(WindowInputTest, AMinimisedOrHiddenWindowAndAnAppSentAwaySuspendTheEngineUntilTheyComeBack) {
  struct Case {
    const char* what;
    std::function<void()> away, back;
  };
  const std::vector<Case> cases = {
      {"minimised, restored", [&] { windowEvent(SDL_WINDOWEVENT_MINIMIZED); },
       [&] { windowEvent(SDL_WINDOWEVENT_RESTORED); }},
      {"minimised, back maximised", [&] { windowEvent(SDL_WINDOWEVENT_MINIMIZED); },
       [&] { windowEvent(SDL_WINDOWEVENT_MAXIMIZED); }},
      {"hidden, shown", [&] { windowEvent(SDL_WINDOWEVENT_HIDDEN); }, [&] { windowEvent(SDL_WINDOWEVENT_SHOWN); }},
      {"to the background and back, both notices each way",
       [&] {
         appEvent(SDL_APP_WILLENTERBACKGROUND);
         appEvent(SDL_APP_DIDENTERBACKGROUND);
       },
       [&] {
         appEvent(SDL_APP_WILLENTERFOREGROUND);
         appEvent(SDL_APP_DIDENTERFOREGROUND);
       }},
  };
  for (const Case& c : cases) {
    c.away();
    drain();
    EXPECT_TRUE(engine->suspended()) << c.what;
    c.back();
    drain();
    EXPECT_FALSE(engine->suspended()) << c.what;
    // Both changes reach a single poll, so the engine should end the frame running and write
    // nothing to the trace.
    c.away();
    c.back();
    drain();
    EXPECT_FALSE(engine->suspended()) << c.what << ": away and back within one frame";
  }
  // Four cases, each with one pause and one resume from its first two drains, make 8 lines; a
  // suspend within the shared frame would add more.
  EXPECT_EQ(trace::only(trace::read(dir / "trace.jsonl"), "app").size(), 2 * cases.size())
      << "a pause and a resume for each case, none for the news that came and went in one frame";
}

TEST_F(WindowInputTest, F11WithoutAWindowStoresNoWindowMode) {
  key(SDL_SCANCODE_F11);
  drain();
  EXPECT_FALSE(engine->prefs().HasKey(WindowMode::kFullscreenKey));
}

TEST_F(WindowInputTest, ARealWindowHiddenAndShownSuspendsAndResumes) {
  if (!startWindowedEngine()) GTEST_SKIP() << "no window can be opened here";
  // The WindowInput from SetUp was made before the window was opened, so a new one is bound to the
  // engine as it is now.
  input = std::make_unique<WindowInput>(*engine);
  SDL_Window* window = engine->renderer().window();
  // Takes in whatever opening the window queued, so that the hide below starts from a running
  // engine.
  drain();
  ASSERT_FALSE(engine->suspended());
  SDL_HideWindow(window);
  drain();
  EXPECT_TRUE(engine->suspended());
  SDL_ShowWindow(window);
  drain();
  EXPECT_FALSE(engine->suspended());
}

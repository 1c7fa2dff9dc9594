#pragma once
#include "platform/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

// A canvas with a camera, and pointer input given in canvas units from the canvas centre, y up.
// The headless 1280 x 720 screen maps one canvas unit to one pixel, centre on centre.
class PointerFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = makeCanvas();
  }

  static eng::Vec2 toScreen(eng::Vec2 canvasPoint) { return canvasPoint + eng::Vec2{640, 360}; }
  void pointer(eng::PointerPhase phase, eng::Vec2 at, int id = 0) {
    engine->input().pushPointer(phase, id, toScreen(at));
    step();
  }
  void press(eng::Vec2 at) { pointer(eng::PointerPhase::Down, at); }
  void moveTo(eng::Vec2 at) { pointer(eng::PointerPhase::Move, at); }
  void release(eng::Vec2 at) { pointer(eng::PointerPhase::Up, at); }
  void tap(eng::Vec2 at) {
    press(at);
    release(at);
  }
  // Press at `from`, move to `to` in `frames` even steps, one frame each, and keep holding.
  void dragTo(eng::Vec2 from, eng::Vec2 to, int frames) {
    press(from);
    for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / frames));
  }
  // The topmost picture that takes the pointer at a canvas point.
  eng::GameObject* hitAt(eng::Vec2 at) { return engine->events().raycast(toScreen(at), world()); }
  // A flat-coloured picture, a raycast target.
  eng::GameObject* picture(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
    eng::GameObject* go = makeUi(name, parent, pos, size);
    go->AddComponent<eng::Image>();
    return go;
  }

  eng::GameObject* canvas = nullptr;
};

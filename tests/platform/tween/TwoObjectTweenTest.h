#pragma once
#include "platform/tween/TweenManager.h"
#include "support/EngineTest.h"

// Two plain objects, A and B, to tween; no drawing.
class TwoObjectTweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    a = world().CreateObject("A");
    b = world().CreateObject("B");
  }
  eng::TweenManager& tweens() { return engine->tweens(); }
  static float x(eng::GameObject* o) { return o->transform().localPosition().x; }

  eng::GameObject* a = nullptr;
  eng::GameObject* b = nullptr;
};

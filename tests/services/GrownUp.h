#pragma once
#include "platform/Engine.h"
#include "platform/input/Answers.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "services/ParentalGate.h"

// What a grown-up does at the gate before a link out (the pad itself is tested with the gate):
// taps the keys of the posted answer, and the waiting link opens. False when no gate is up.
inline bool passParentalGate(eng::World& world) {
  eng::GameObject* panel = world.Find("ParentalGate");
  if (!panel || !panel->GetComponent<ParentalGate>()) return false;
  const std::vector<eng::GameObject*> keys = world.engine().answers().current();
  if (keys.empty()) return false;
  for (eng::GameObject* key : keys)
    if (auto* button = key->GetComponent<eng::Button>()) button->onClick->Invoke();
  return true;
}

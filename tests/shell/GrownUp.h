#pragma once
#include "platform/object/World.h"
#include "shell/ParentalGate.h"

// What a grown-up does at the gate before a link out (the hold itself is tested with the gate):
// the waiting link opens. False when no gate is up.
inline bool passParentalGate(eng::World& world) {
  eng::GameObject* panel = world.Find("ParentalGate");
  ParentalGate* gate = panel ? panel->GetComponent<ParentalGate>() : nullptr;
  if (!gate) return false;
  gate->Passed();
  return true;
}

#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/World.h"
#include "services/Sfx.h"

// The scene object "Sfx" as every scene has it: a main sound source and the player, with a silent
// button sound of the given length (none when 0).
inline Sfx* makeSfxObject(eng::World& world, float buttonSeconds = 0) {
  eng::GameObject* go = world.CreateObject("Sfx");
  go->AddComponent<eng::AudioSource>();
  auto* sfx = go->AddComponent<Sfx>();
  if (buttonSeconds > 0) sfx->buttonSound = eng::AudioClip::silent("Test/button", buttonSeconds);
  return sfx;
}

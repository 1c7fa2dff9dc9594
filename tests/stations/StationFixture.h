#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/PointerFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/time/Time.h"
#include "services/Constants.h"
#include "services/Sfx.h"
#include "services/SfxObject.h"
#include "shell/SettingsButton.h"

// A station scene built in code on the pointer fixture's canvas: "Sfx", the hand "Help" (at
// canvas (0, 250)), a settings button with its "NextButton", and helpers for items, targets and
// the sounds of the trace. The test adds "SceneManager" (makeStation) before its items and steps
// once the station's fields are set. Times are seconds of game time.
class StationFixture : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    engine->setDrawing(false);
    Constants::showAdOnLoad = false;
    makeSfxObject(world());
    eng::GameObject* helpObject = makeUi("Help", canvas, {0, 250}, {10, 10});
    hand = makeUi("Hand", helpObject, {}, {150, 170});
    help = helpObject->AddComponent<Help>();
    eng::GameObject* settingsObject = makeUi("SettingsButton", canvas, {560, 280}, {96, 96});
    settingsObject->SetActive(false);  // awakes with its next button set
    next = makeUi("NextButton", settingsObject, {0, -300}, {170, 170});
    settings = settingsObject->AddComponent<SettingsButton>();
    settings->nextButton = next;
    settings->applaudeSound = clip("Test/applause");
    settingsObject->SetActive(true);
  }

  template <class Station>
  Station* makeStation() {
    return world().CreateObject("SceneManager")->AddComponent<Station>();
  }
  // A draggable picture with a trigger area, reporting contacts with the named objects.
  Item* makeItem(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, std::vector<std::string> targets,
                 bool canDrag = true) {
    eng::GameObject* go = picture(name, parent, pos, {120, 120});
    go->AddComponent<eng::BoxCollider2D>();
    auto* item = go->AddComponent<Item>();
    item->itemsToInteractWith = std::move(targets);
    item->canDrag = canDrag;
    return item;
  }
  // A picture with a trigger area the size of its rectangle.
  eng::GameObject* makeTarget(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
    eng::GameObject* go = picture(name, parent, pos, size);
    go->AddComponent<eng::BoxCollider2D>();
    return go;
  }
  static eng::ClipPtr clip(const std::string& path) { return eng::AudioClip::silent(path, 30); }

  // Where an object stands in canvas units from the canvas centre (the pointer's space).
  eng::Vec2 canvasPointOf(eng::GameObject* go) const {
    return canvas->transform().InverseTransformPoint(go->transform().position().xy());
  }
  // Picks the item up and drags it onto `to` in 8 frames, holding on; stops early in the frame in
  // which the station locks the item (a contact that counts). Returns that frame's time.
  double dragOnto(Item* item, eng::GameObject* to) {
    const eng::Vec2 from = canvasPointOf(&item->gameObject()), onto = canvasPointOf(to);
    press(from);
    for (int i = 1; i <= 8 && item->canDrag; ++i) moveTo(from + (onto - from) * (i / 8.f));
    return now();
  }
  // Picks the item up, drags it to an empty spot and lifts the finger there.
  void dropAside(Item* item) {
    const eng::Vec2 aside{0, -300};
    dragTo(canvasPointOf(&item->gameObject()), aside, 8);
    release(aside);
  }

  double now() const { return engine->time().time(); }
  // Game times at which this clip started.
  std::vector<double> soundTimes(const std::string& clipPath) const {
    std::vector<double> out;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json e = nlohmann::json::parse(line);
      if (e["ev"] == "sound" && e["clip"] == clipPath) out.push_back(e["t"].get<double>());
    }
    return out;
  }
  bool handShown() const { return hand->activeSelf(); }
  bool nextShown() const { return next->activeSelf(); }

  Help* help = nullptr;
  eng::GameObject* hand = nullptr;
  SettingsButton* settings = nullptr;
  eng::GameObject* next = nullptr;
};

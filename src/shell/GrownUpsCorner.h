#pragma once
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"

// The grown-ups' corner, on the panel "Prefabs/GrownUpsCorner": reached from the main menu through
// the parental gate, it holds what only a grown-up changes (volumes, play modes, the rest reminder,
// the language, a fresh start, the privacy text and the credits), each choice a stored setting set
// by a `CornerChoice`. `pages` are its pages, the first the one that leads to the others. The back
// key leads from a page to the first one and from there out; the cross closes it from anywhere.
class GrownUpsCorner : public eng::Behaviour {
  ENG_COMPONENT(GrownUpsCorner)
 public:
  std::vector<eng::Ref<eng::GameObject>> pages;
  // The fresh start's three states: the offer, the second question, and done.
  eng::Ref<eng::GameObject> startOverOffer, startOverSure, startOverDone;

  // Asks the parental gate, then opens the corner over `asker`'s scene (once: a second ask while it
  // is open changes nothing).
  static void OpenBehindGate(const eng::Component& asker, const std::string& panel);

  void Awake() override;
  void Update(float dt) override;

  void ShowPage(int index);
  void Close();
  // The fresh start: offered, asked a second time, then the done badges of every dish cleared.
  void StartOverClicked();
  void StartOverConfirmed();
  void StartOverCancelled();
  // The privacy policy's page, behind the gate like every link out.
  void PrivacyPolicyClicked();
  // Brings the mixer to the stored volumes.
  void ApplyVolumes();

  int page() const { return page_; }

 private:
  void open(int index);
  void showStartOver(eng::GameObject* state);
  void buttonSound();

  int page_ = 0;
};

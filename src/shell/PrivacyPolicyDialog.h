#pragma once
#include "platform/object/Behaviour.h"

// On the privacy-policy panel itself: shown until the player accepts the privacy policy once
// (stored "PP Accepted" = 1), which hides it whenever it is created from then on.
class PrivacyPolicyDialog : public eng::Behaviour {
  ENG_COMPONENT(PrivacyPolicyDialog)
 public:
  // Hides the panel at once when "PP Accepted" is 1.
  void Awake() override;
  // Time scale 1; hides the panel; stores 1 under "PP Accepted".
  void AcceptClicked();
  // Opens the privacy-policy page (the setting "privacyPolicyUrl").
  void PrivacyPolicyClicked();
};

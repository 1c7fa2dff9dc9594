/*
 * Keeps the privacy panel up until consent is stored: AcceptClicked writes the 1 that Awake tests
 * when the panel is next created, while PrivacyPolicyClicked opens the page through the parental
 * gate and does not count as consent.
 */
#include "shell/PrivacyPolicyDialog.h"

#include "platform/object/TypeRegistration.h"
#include "platform/services/App.h"
#include "platform/services/Config.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "services/ParentalGate.h"

using namespace eng;

ENG_TYPE(PrivacyPolicyDialog, Behaviour) {
  b.op("AcceptClicked", &PrivacyPolicyDialog::AcceptClicked);
  b.op("PrivacyPolicyClicked", &PrivacyPolicyDialog::PrivacyPolicyClicked);
}

void PrivacyPolicyDialog::Awake() {
  if (prefs().GetInt("PP Accepted") == 1) gameObject().SetActive(false);
}

void PrivacyPolicyDialog::AcceptClicked() {
  time().setTimeScale(1);
  gameObject().SetActive(false);
  prefs().SetInt("PP Accepted", 1);
}

void PrivacyPolicyDialog::PrivacyPolicyClicked() { ParentalGate::OpenLink(*this, config().get("privacyPolicyUrl")); }

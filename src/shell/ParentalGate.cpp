/*
 * Holds back a link until the panel reports a pass. OpenLink finds or creates the panel and stores
 * the link in it; Passed then closes the panel and opens the link, while Cancel only closes it.
 * Showing and both outcomes write a trace event.
 */
#include "shell/ParentalGate.h"

#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Config.h"
#include "shell/HoldButton.h"

ENG_TYPE(ParentalGate, eng::Behaviour) {
  b.field("holdButton", &ParentalGate::holdButton);
  b.op("Passed", &ParentalGate::Passed);
  b.op("Cancel", &ParentalGate::Cancel);
}

namespace {
constexpr char kPanel[] = "Prefabs/ParentalGate";
}  // namespace

void ParentalGate::OpenLink(const eng::Component& asker, const std::string& url) {
  // Only the exact value "off" skips the gate; any other value leads to the panel.
  if (asker.config().get("parentalGate") == "off") {
    asker.app().OpenURL(url);
    return;
  }
  eng::GameObject* panel = asker.world().Find("ParentalGate");
  if (!panel) panel = asker.scenes().Instantiate(kPanel);
  ParentalGate* gate = panel ? panel->GetComponent<ParentalGate>() : nullptr;
  if (!gate) {
    // Without its panel the link stays shut: a child must never leave the game unasked.
    eng::Log::error(std::string("no ParentalGate on ") + kPanel + ": the link " + url + " stays shut");
    return;
  }
  gate->Show(url);
}

void ParentalGate::Show(const std::string& url) {
  // Overwrites the link of a panel already up, so the last one asked for is what opens.
  pendingUrl = url;
  eng::traceGate(trace(), "shown");
}

void ParentalGate::Passed() {
  // Copied first, since close() gives up the object that owns pendingUrl.
  const std::string url = pendingUrl;
  eng::traceGate(trace(), "passed");
  close();
  app().OpenURL(url);
}

void ParentalGate::Cancel() {
  eng::traceGate(trace(), "cancelled");
  close();
}

void ParentalGate::close() {
  gameObject().SetActive(false);  // gone for this frame's lookups too; removed at its end
  world().Destroy(&gameObject());
}

#pragma once
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class HoldButton;

// The grown-ups' gate before anything leaves the game: on the panel "Prefabs/ParentalGate", shown
// over everything; a link opens only once a grown-up has held its button (HoldButton), and the
// cross closes it without opening anything. Writes the trace event `gate` (shown, passed,
// cancelled).
class ParentalGate : public eng::Behaviour {
  ENG_COMPONENT(ParentalGate)
 public:
  eng::Ref<HoldButton> holdButton;

  // Opens `url` behind the gate, or at once when the setting "parentalGate" is "off". A gate
  // already open takes the new link instead of opening a second one.
  static void OpenLink(const eng::Component& asker, const std::string& url);

  // Bound in the panel: the hold completed, the cross tapped.
  void Passed();
  void Cancel();

  // The link waiting for the grown-up.
  const std::string& pendingLink() const { return pendingUrl; }

 private:
  void Show(const std::string& url);
  void close();

  std::string pendingUrl;
};

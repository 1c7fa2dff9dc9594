#pragma once
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"

// The play-time reminder, on the kept object "RestReminder" (from the template the menu names). It
// counts the seconds of play (unscaled frame time: a hidden app's frames count none) and, once the
// stored "RestMinutes" (0 or absent: off) have passed, shows `picture` at the next scene load that
// is not one of `notAt` (the scenes that pass by themselves), `showAfter` seconds in, once the
// scene's own cover has faded: the chef yawns under the moon, with no words. Game time stands
// still under it, so the dish in progress waits as it was; a tap on it (after `tapAfter` seconds)
// or the back key lets the child go on, and the count starts again from there. A change of
// "RestMinutes" starts the count again too.
class RestReminder : public eng::Behaviour {
  ENG_COMPONENT(RestReminder)
 public:
  eng::Ref<eng::GameObject> picture;
  std::vector<std::string> notAt;
  float showAfter = 0.6f;                         // unscaled seconds after the load
  float tapAfter = 1;                             // unscaled seconds
  std::vector<eng::Ref<eng::GameObject>> sleepy;  // the z's that drift up while it shows
  float driftHeight = 60;                         // canvas units a z rises over one drift
  float driftSeconds = 3;                         // unscaled seconds of one drift

  // The object "RestReminder"; made from its template, kept across loads, when there is none.
  static RestReminder* FindOrCreate(const eng::Component& asker, const std::string& templatePath);
  // The one in `asker`'s world; null when there is none.
  static RestReminder* Find(const eng::Component& asker);

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;
  // Bound to the picture: ends it, once it has shown for `tapAfter` seconds.
  void Dismiss();

  bool showing() const;
  // Whether the reminder waits for the next scene load.
  bool due() const;
  double playedSeconds() const { return played_; }

 private:
  void sceneLoaded(const std::string& scene);
  void show();
  void hide();
  void drift();

  int sceneListener_ = -1;
  int minutes_ = 0;      // the stored minutes the count runs for
  double played_ = 0;    // unscaled seconds since the count started
  double shownFor_ = 0;  // unscaled seconds the picture has shown
  double showIn_ = -1;   // unscaled seconds until it shows; below 0 while none is coming
  float savedScale_ = 1;
  std::vector<float> restY_;  // each z's local y at rest
};

#pragma once
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The grown-ups' gate before anything leaves the game: on the panel "Prefabs/ParentalGate", shown
// over everything, made once and kept (hidden between uses) for the life of the game. It asks for
// three digits written as words ("seven, two, five"), to be tapped on a number pad whose keys are
// shuffled for every question; a link opens only after the right three. A wrong answer shows for a
// moment, then a new question comes; the cross or the back key closes it without opening anything, and so do a
// few wrong answers, after which it rests (shown, it takes no digits) for a while, so that taps at
// random never get many tries. Times are seconds of unscaled time (it works while a dialog has
// stopped game time). Writes the trace event `gate` (shown, passed, cancelled) and posts the keys
// that answer it to eng::Answers.
class ParentalGate : public eng::Behaviour {
  ENG_COMPONENT(ParentalGate)
 public:
  eng::Ref<eng::Text> question;              // shows the asked digits as words
  std::vector<eng::Ref<eng::Button>> keys;   // the pad's ten keys; each shows its digit on a text of its own
  std::vector<eng::Ref<eng::Image>> answer;  // one place per digit asked, filled as digits are tapped
  eng::SpritePtr emptySprite, filledSprite, wrongSprite;  // the answer's places
  std::vector<std::string> numberWords;                   // "zero" to "nine": the question's words
  std::string wordSeparator = ", ";
  float wrongAnswerSeconds = 0.8f;  // how long a wrong answer shows before the next question
  int mostWrongAnswers = 3;         // it closes and rests after this many in a row
  float restSeconds = 60;           // how long it rests
  std::string restingText;          // shown instead of a question while it rests

  // Opens `url` behind the gate, or at once when the setting "parentalGate" is "off". A gate
  // already open takes the new link instead of opening a second one.
  static void OpenLink(const eng::Component& asker, const std::string& url);

  void Awake() override;
  void Update(float dt) override;
  // Bound in the panel: the cross tapped.
  void Cancel();
  // The key at `index` of `keys` tapped.
  void KeyTapped(int index);

  // The link waiting for the grown-up.
  const std::string& pendingLink() const { return pendingUrl; }
  // The digits asked now, and the digit each key shows (by index in `keys`).
  const std::vector<int>& asked() const { return asked_; }
  const std::vector<int>& layout() const { return layout_; }

 private:
  void Show(const std::string& url);
  void ask();
  void showAnswer();
  void postAnswer();
  void setKeysTaking(bool on);
  void close();
  bool resting() const;

  std::string pendingUrl;
  std::vector<int> asked_, entered_, layout_;
  float wrongShownFor_ = -1;  // seconds a wrong answer has shown; below 0 while none shows
  int wrongAnswers_ = 0;
  double restUntil_ = -1;  // unscaled time the rest ends
  bool showing_ = false, restShown_ = false;
};

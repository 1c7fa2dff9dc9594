/*
 * Holds a link back until the asked digits are tapped, driven by taps, frames and the unscaled
 * clock. OpenLink finds or makes the panel and calls Show, which leads to a question, or to the
 * resting text while a rest runs. KeyTapped gathers digits and either opens the link or starts the
 * wrong-answer display, which Update turns into a new question or a rest. The asked, entered and
 * shuffled digits belong to one question, while the wrong count and the end of the rest outlive a
 * closing.
 */
#include "services/ParentalGate.h"

#include <numeric>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"
#include "platform/input/Answers.h"
#include "platform/input/Input.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Config.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENG_TYPE(ParentalGate, eng::Behaviour) {
  b.field("question", &ParentalGate::question);
  b.field("keys", &ParentalGate::keys);
  b.field("answer", &ParentalGate::answer);
  b.field("emptySprite", &ParentalGate::emptySprite);
  b.field("filledSprite", &ParentalGate::filledSprite);
  b.field("wrongSprite", &ParentalGate::wrongSprite);
  b.field("numberWords", &ParentalGate::numberWords);
  b.field("wordSeparator", &ParentalGate::wordSeparator);
  b.field("wrongAnswerSeconds", &ParentalGate::wrongAnswerSeconds);
  b.field("mostWrongAnswers", &ParentalGate::mostWrongAnswers);
  b.field("restSeconds", &ParentalGate::restSeconds);
  b.field("restingText", &ParentalGate::restingText);
  b.op("Cancel", &ParentalGate::Cancel);
}

namespace {
constexpr char kPanel[] = "Prefabs/ParentalGate";
}  // namespace

void ParentalGate::OpenLink(const eng::Component& asker, const std::string& url) {
  if (asker.config().get("parentalGate") == "off") {
    asker.app().OpenURL(url);
    return;
  }
  eng::GameObject* panel = nullptr;
  // A panel already being destroyed is passed over, so a fresh one is made instead of showing one
  // about to vanish.
  for (eng::Transform* root : asker.world().roots())  // hidden between uses
    if (root->gameObject().name() == "ParentalGate" && !root->gameObject().isDestroying()) panel = &root->gameObject();
  if (!panel) {
    panel = asker.scenes().Instantiate(kPanel);
    // Kept, so that its rest after wrong answers outlasts a scene load.
    if (panel) asker.world().DontDestroyOnLoad(panel);
  }
  ParentalGate* gate = panel ? panel->GetComponent<ParentalGate>() : nullptr;
  if (!gate) {
    // Without its panel the link stays shut: a child must never leave the game unasked.
    eng::Log::error(std::string("no ParentalGate on ") + kPanel + ": the link " + url + " stays shut");
    return;
  }
  gate->Show(url);
}

void ParentalGate::Awake() {
  // Each listener captures its index by value, since KeyTapped uses it to look up the digit in
  // `layout_`. Empty entries are skipped but keep their index.
  for (size_t i = 0; i < keys.size(); ++i)
    if (eng::Button* key = keys[i].get()) key->onClick->AddListener([this, i] { KeyTapped(static_cast<int>(i)); });
}

void ParentalGate::Show(const std::string& url) {
  pendingUrl = url;
  gameObject().SetActive(true);
  eng::traceGate(trace(), "shown");
  // An open gate has only its link replaced: the question, the digits tapped so far and any wrong
  // answer on show stay as they are.
  if (showing_) return;
  showing_ = true;
  restShown_ = resting();
  if (!restShown_) {
    ask();
    return;
  }
  if (eng::Text* q = question.get()) q->text = restingText;
  entered_.clear();
  setKeysTaking(false);
  showAnswer();
  // No question stands during a rest, so no keys may be offered as its answer.
  world().engine().answers().withdraw(gameObject());
}

bool ParentalGate::resting() const { return time().unscaledTime() < restUntil_; }

void ParentalGate::ask() {
  // Fewer words than digits would make a question nobody can read: the gate stays shut then.
  if (keys.empty() || numberWords.size() < keys.size()) {
    eng::Log::error("ParentalGate: the pad needs a key and a word for every digit");
    return;
  }
  const int digits = static_cast<int>(keys.size());
  layout_.resize(keys.size());
  std::iota(layout_.begin(), layout_.end(), 0);
  // Shuffles from the end: with ten keys, place 9 swaps with one of 0 to 9, then place 8 with one
  // of 0 to 8, and so on. The upper bound of Range is exclusive, and each digit stays on exactly
  // one key.
  for (int i = digits - 1; i > 0; --i) std::swap(layout_[i], layout_[random().Range(0, i + 1)]);
  for (size_t i = 0; i < keys.size(); ++i)
    if (eng::Button* key = keys[i].get())
      if (auto* label = key->gameObject().GetComponentInChildren<eng::Text>()) label->text = std::to_string(layout_[i]);
  asked_.clear();
  std::string words;
  for (size_t i = 0; i < answer.size(); ++i) {
    // Never the same digit twice running, so one key tapped over and over never answers.
    int d = random().Range(0, digits - (i > 0 ? 1 : 0));
    // The draw is over one digit fewer, and this step skips the previous one. After a 4, with ten
    // digits, 0 to 3 stay and 4 to 8 become 5 to 9, so 4 cannot come up.
    if (i > 0 && d >= asked_.back()) ++d;
    asked_.push_back(d);
    words += (i > 0 ? wordSeparator : std::string()) + numberWords[d];
  }
  if (eng::Text* q = question.get()) q->text = words;
  entered_.clear();
  wrongShownFor_ = -1;
  setKeysTaking(true);
  showAnswer();
  postAnswer();
}

void ParentalGate::KeyTapped(int index) {
  // Ignores taps while a wrong answer shows and while nothing is asked: with `asked_` empty, as
  // during a rest, the size test already holds. It also keeps `entered_` from growing longer than
  // `asked_`, which the comparison in postAnswer relies on.
  if (wrongShownFor_ >= 0 || index < 0 || index >= static_cast<int>(layout_.size()) || entered_.size() >= asked_.size())
    return;
  entered_.push_back(layout_[index]);
  showAnswer();
  if (entered_.size() < asked_.size()) {
    postAnswer();
    return;
  }
  if (entered_ == asked_) {
    // The gate is closed and its state reset before the link is handed on, so the copy is taken
    // first.
    const std::string url = pendingUrl;
    eng::traceGate(trace(), "passed");
    wrongAnswers_ = 0;
    close();
    app().OpenURL(url);
    return;
  }
  // Closing does not reset this count. With a limit of 3, two wrong answers, a cancel and one more
  // wrong answer after reopening still bring the rest.
  ++wrongAnswers_;
  wrongShownFor_ = 0;
  setKeysTaking(false);
  showAnswer();
  postAnswer();
}

void ParentalGate::Update(float) {
  if (showing_ && input().backPressed()) {  // back closes it, as the cross does
    input().takeBack();
    Cancel();
    return;
  }
  // Only a rest that was on show leads to a question here; one that ends while the panel is hidden
  // is noticed by the next Show.
  if (restShown_ && !resting()) {  // the rest ended while it showed
    restShown_ = false;
    ask();
  }
  if (wrongShownFor_ < 0) return;
  wrongShownFor_ += time().unscaledDeltaTime();
  if (wrongShownFor_ < wrongAnswerSeconds) return;
  if (wrongAnswers_ >= mostWrongAnswers) {
    wrongAnswers_ = 0;
    // The rest is stored as an end time, not counted down, so it runs on while the panel is
    // hidden. It must be set apart from Cancel, which closes the panel but starts no rest.
    restUntil_ = time().unscaledTime() + restSeconds;
    Cancel();
    return;
  }
  ask();
}

void ParentalGate::showAnswer() {
  const bool wrong = wrongShownFor_ >= 0;
  for (size_t i = 0; i < answer.size(); ++i)
    if (eng::Image* place = answer[i].get())
      place->setSprite(wrong ? wrongSprite : i < entered_.size() ? filledSprite : emptySprite);
}

// Posts the keys still to be tapped, in order: if 7, 2, 5 is asked and 7 has been tapped, these
// are the keys showing 2 and then 5.
void ParentalGate::postAnswer() {
  eng::Answers& answers = world().engine().answers();
  // Digits already tapped that do not begin the answer leave nothing to complete.
  const bool onTrack = wrongShownFor_ < 0 && std::equal(entered_.begin(), entered_.end(), asked_.begin());
  if (!onTrack) {
    answers.withdraw(gameObject());
    return;
  }
  std::vector<eng::GameObject*> taps;
  for (size_t i = entered_.size(); i < asked_.size(); ++i)
    for (size_t k = 0; k < layout_.size(); ++k)
      if (layout_[k] == asked_[i] && keys[k]) taps.push_back(&keys[k]->gameObject());
  answers.post(gameObject(), taps);
}

void ParentalGate::setKeysTaking(bool on) {
  for (const auto& key : keys)
    if (eng::Button* k = key.get()) k->interactable = on;
}

void ParentalGate::Cancel() {
  eng::traceGate(trace(), "cancelled");
  close();
}

// Clears what belongs to this showing, so that the next Show starts from the beginning;
// `wrongAnswers_` and `restUntil_` are left alone on purpose of the rest.
void ParentalGate::close() {
  world().engine().answers().withdraw(gameObject());
  asked_.clear();  // the next showing asks anew
  wrongShownFor_ = -1;
  showing_ = restShown_ = false;
  gameObject().SetActive(false);
}

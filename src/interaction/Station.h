#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class Help;
class Item;
class Sfx;

// Base of a cooking station, on the scene object "SceneManager": answers the station messages of
// its items (StationMessages.h). A pick-up records the item, stops the hand and plays
// `itemPickSound`; a release plays `itemDropSound` and, while showHelp, replays the hand's hint
// 1 s later; what a contact does is the station's own. A station that takes its items in turn
// answers a press on one that waits for its turn (NotYet) with `notYetSound` and points the hand
// at the item in turn again. Times are seconds of scaled game time.
class Station : public eng::Behaviour {
  ENG_COMPONENT(Station)
 public:
  eng::Ref<Help> help;
  eng::ClipPtr itemPickSound, itemDropSound;
  eng::ClipPtr notYetSound;  // a press on an item whose turn has not come
  bool showHelp;             // a release replays the hint

  // Finds "Sfx"; a station's own Start calls this first.
  void Start() override;
  // The station on the scene's "SceneManager" object, if the scene has one.
  static Station* FindInScene(const eng::Component& asker);

  virtual void SetSelectedItem(Item* item);
  virtual void ItemReleased(Item* item);
  virtual void ItemOnTriggerEnter(eng::GameObject* interactWith) = 0;
  virtual void ItemOnTriggerExit(eng::GameObject* interactWith) {}

  // A press on a locked `item`: when it waits for its turn, plays `notYetSound`, points the hand
  // at the item in turn again (if that one waits for the child) and returns true. Changes nothing
  // of the station's own state.
  bool AnswerOutOfTurn(const Item& item);
  // True while a tap on the food does something (rubbing, say); a happy bounce then stays away.
  virtual bool TapHasWork() const { return false; }

 protected:
  explicit Station(bool showHelpAtStart) : showHelp(showHelpAtStart) {}
  void stopHelp();
  // Stations that take their items in turn: whether `item` comes after the one in turn, and the
  // item in turn while it waits for the child (null while the station is busy or has no turns).
  virtual bool waitsForItsTurn(const Item&) const { return false; }
  virtual Item* itemInTurn() const { return nullptr; }
  void playSound(const eng::ClipPtr& clip);

  eng::Ref<Item> selectedItem;  // the latest item picked up
  Sfx* sfx = nullptr;
};

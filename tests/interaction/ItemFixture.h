#pragma once
#include <functional>
#include <string>
#include <vector>

#include "interaction/Item.h"
#include "interaction/StationMessages.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/PointerFixture.h"
#include "platform/object/Behaviour.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Texture.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Image.h"

// A station that records the item messages it receives, with a hook run on each.
class ItemTestStation : public eng::Behaviour {
  ENG_COMPONENT(ItemTestStation)
 public:
  struct Message {
    std::string name, argument;  // the argument's object name
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> received;
  std::function<void(const Message&)> onMessage;

  void SetSelectedItem(Item* item) { record(StationMessage::kSetSelectedItem, item ? item->name() : ""); }
  void ItemReleased(Item* item) { record(StationMessage::kItemReleased, item ? item->name() : ""); }
  void ItemOnTriggerEnter(eng::GameObject* other) {
    record(StationMessage::kItemOnTriggerEnter, other ? other->name() : "");
  }
  void ItemOnTriggerExit(eng::GameObject* other) {
    record(StationMessage::kItemOnTriggerExit, other ? other->name() : "");
  }

 private:
  void record(const char* name, std::string argument) {
    received.push_back({name, std::move(argument)});
    if (onMessage) onMessage(received.back());
  }
};

// A canvas with "SceneManager" (the recording station), a "Table" panel and on it the item
// "Sausage" (200 x 100 at (-300, -100), with "Shadow" and "Image" children), plus a "Lamp" after
// the table so that the root has a last child above the held item.
class ItemFixture : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    engine->setDrawing(false);
    // The drag form: a press and a lift drop the item (ItemTapTest sets the tap form on).
    engine->prefs().SetInt("TapToPlace", 0);
    station = world().CreateObject("SceneManager")->AddComponent<ItemTestStation>();
    table = makeUi("Table", canvas, {0, 0}, {1280, 720});
    makeUi("Lamp", canvas, {500, 300}, {50, 50});
    item = makeItem("Sausage", table, {-300, -100});
  }

  static eng::SpritePtr sprite(const std::string& path, float w, float h) {
    return std::make_shared<eng::Sprite>(nullptr, eng::Rect{0, 0, w, h}, 1.f, path);
  }

  Item* makeItem(const std::string& name, eng::GameObject* parent, eng::Vec2 pos) {
    eng::GameObject* go = picture(name, parent, pos, {200, 100});
    go->GetComponent<eng::Image>()->sprite = restSprite;
    go->AddComponent<eng::BoxCollider2D>();
    eng::GameObject* shadow = picture("Shadow", go, {0, -40}, {180, 30});
    shadow->GetComponent<eng::Image>()->sprite = restSprite;
    picture("Image", go, {0, 0}, {200, 100})->GetComponent<eng::Image>()->sprite = restSprite;
    auto* it = go->AddComponent<Item>();
    it->itemsToInteractWith = {"Plate"};
    return it;
  }

  // A target with a trigger area the size of its rectangle.
  eng::GameObject* makeTarget(const std::string& name, eng::Vec2 pos) {
    eng::GameObject* go = makeUi(name, canvas, pos, {200, 200});
    go->AddComponent<eng::BoxCollider2D>();
    return go;
  }

  eng::GameObject& shadow() const { return item->transform().Find("Shadow")->gameObject(); }
  eng::Image* secondImage() const { return item->transform().Find("Image")->gameObject().GetComponent<eng::Image>(); }
  eng::Image* image() const { return item->gameObject().GetComponent<eng::Image>(); }
  // Destroy takes effect at the end of the frame; a body being destroyed no longer counts.
  int liveBodies() const {
    int n = 0;
    for (auto* body : item->gameObject().GetComponents<eng::Rigidbody2D>()) n += body->isDestroying() ? 0 : 1;
    return n;
  }
  bool hasBody() const { return liveBodies() > 0; }

  // Handlers called as the event system would, the finger at a canvas point.
  void down() {
    eng::PointerEvent ev;
    item->OnPointerDown(ev);
  }
  void dragAt(eng::Vec2 canvasPoint) {
    moveTo(canvasPoint);  // the first touch is read from the input
    eng::PointerEvent ev;
    item->OnDrag(ev);
  }
  void up() {
    eng::PointerEvent ev;
    item->OnPointerUp(ev);
  }
  std::vector<std::string> messageNames() const {
    std::vector<std::string> out;
    for (const auto& m : station->received) out.push_back(m.name);
    return out;
  }

  ItemTestStation* station = nullptr;
  eng::GameObject* table = nullptr;
  Item* item = nullptr;
  eng::SpritePtr restSprite = sprite("Test/Rest", 200, 100);
  eng::SpritePtr heldSprite = sprite("Test/Held", 240, 110);
};

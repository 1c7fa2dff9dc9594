#include "presentation/StackingScene.h"

#include <optional>

#include "interaction/HappyBounce.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Resources.h"
#include "platform/ui/Image.h"
#include "presentation/DecorationItem.h"
#include "services/SceneNames.h"
#include "services/Sfx.h"
#include "shell/SettingsButton.h"

namespace {
// The undo goes down to these and no further, so a scene whose container holds another number is refused.
std::optional<std::string> checkFixedChildren(const std::vector<std::string>& childNames) {
  // Just the number of names counts, not the names: 7 passes, while 6 or 8 returns the message.
  if (childNames.size() == StackingScene::kFixedChildren) return std::nullopt;
  return "the stack container holds " + std::to_string(childNames.size()) + " children; it needs exactly " +
         std::to_string(StackingScene::kFixedChildren) + " fixed ones (the base layers and the top)";
}
}  // namespace

ENG_TYPE(StackingScene, eng::Behaviour) {
  b.field("burger", &StackingScene::burger).checkedChildren(checkFixedChildren);
  b.field("patty", &StackingScene::patty);
  b.field("bunsItem", &StackingScene::bunsItem);
  b.field("bunTop", &StackingScene::bunTop);
  b.field("buttonsBlocker", &StackingScene::buttonsBlocker);
  b.field("pattySound", &StackingScene::pattySound);
  b.field("undoSound", &StackingScene::undoSound);
  b.field("settingsButton", &StackingScene::settingsButton);
  b.op("ApplySubItem", &StackingScene::ApplySubItem);
  b.op("SetPosition", &StackingScene::SetPosition);
  b.op("AddPattyClicked", &StackingScene::AddPattyClicked);
  b.op("UndoClicked", &StackingScene::UndoClicked);
  b.op("DoneClicked", &StackingScene::DoneClicked);
}

// The base entry is there from the start, so that a press before the scene's first frame
// (input comes before Start) still finds it.
StackingScene::StackingScene(Rules rules) : rules_(std::move(rules)), lastItemPos{rules_.baseEntry} {}

void StackingScene::Start() {
  sfx = Sfx::FindInScene(*this);
  if (SettingsButton* settings = settingsButton.get()) {
    settings->ShowNextButton(SceneNames::kDressing, false);
    if (eng::GameObject* next = settings->nextButton.get()) next->SetActive(false);
  } else {
    eng::Log::error(typeInfo().name() + " has no settings button to lead on to \"" + SceneNames::kDressing.str() +
                    "\"");
  }
  if (DecorationItem* buns = bunsItem.get()) {
    eng::Ref<StackingScene> self = this;
    eng::Ref<DecorationItem> item = buns;
    buns->additionalEvent->AddListener([self, item] {
      StackingScene* scene = self.get();
      DecorationItem* chosen = item.get();
      if (scene && chosen) scene->ApplySubItem(chosen->selectedSubItemNum);
    });
  }
}

void StackingScene::playSound(const eng::ClipPtr& clip) {
  if (sfx) sfx->PlaySoundEffect(clip);
}

void StackingScene::ApplySubItem(int num) {
  eng::Image* top = bunTop.get();
  if (!top) return;
  // With topPicture "top_", topSuffix "_b" and num 3 the path is "top_3_b".
  const std::string path = rules_.topPicture + std::to_string(num) + rules_.topSuffix;
  // A missing picture keeps the top as it was rather than leaving it blank.
  if (eng::SpritePtr sprite = resources().sprite(path)) top->setSprite(sprite);
}

void StackingScene::SetPosition(float yOffset) {
  eng::GameObject* stack = burger.get();
  eng::Image* topImage = bunTop.get();
  if (!stack || !topImage) return;
  const std::vector<eng::Transform*> layers = DecorationItem::LiveChildren(stack->transform());
  eng::Transform& top = topImage->transform();
  // With the top still last, no layer has been added since the previous call. Going on would move
  // the top itself and record a layer that does not exist.
  if (layers.empty() || layers.back() == &top) {
    eng::Log::error(typeInfo().name() + ".SetPosition: no new layer above the top to stand");
    return;
  }
  eng::Transform& layer = *layers.back();
  const eng::Vec3 at = layer.localPosition();
  // The height comes from the last record, not from where the layer was created: a record at y 40
  // and an offset of 30 give 70. The layer's own x is kept.
  layer.setLocalPosition({at.x, lastItemPos.back().y + yOffset, 0});
  // This leaves the new layer last but one, which is where UndoClicked looks for it.
  top.SetAsLastSibling();
  const eng::Vec3 placed = layer.localPosition();
  lastItemPos.push_back(placed.xy());
  const eng::Vec3 topAt = top.localPosition();
  // Recorded before the top is raised, and also when it will not move, so that each layer has a
  // position for its undo to restore.
  bunTopPos.push_back(topAt.xy());
  // A layer at y 70, 60 high, with a divisor of 4 gives 55: a top at 40 rises to 55, and one at 60
  // stays.
  const float height = placed.y - layer.rectSize().y / rules_.heightDivisor;
  // The top never moves down here; the blocker goes by the height even when the top stays.
  if (topAt.y < height) top.setLocalPosition({topAt.x, height, 0});
  if (height > rules_.blockerHeight)
    if (eng::GameObject* blocker = buttonsBlocker.get()) blocker->SetActive(true);
}

void StackingScene::AddPattyClicked() {
  eng::GameObject* blocker = buttonsBlocker.get();
  if (isCarriedAway || (blocker && blocker->activeSelf())) return;
  eng::GameObject* templ = patty.get();
  eng::GameObject* stack = burger.get();
  if (!templ || !stack) return;
  playSound(pattySound);
  // The copy must be in the container before SetPosition runs, because that takes the last live
  // child as the new layer.
  eng::GameObject* layer = scenes().Instantiate(*templ, &stack->transform(), false);
  if (!layer) return;
  // Of this position just the x lasts, since SetPosition then replaces the local y and z.
  layer->transform().setPosition(templ->transform().position());
  layer->SetActive(true);
  SetPosition(rules_.pattyOffset);
}

void StackingScene::UndoClicked() {
  eng::GameObject* stack = burger.get();
  eng::Image* top = bunTop.get();
  // The records, not the child count, say what was added: a layer destroyed earlier in this
  // frame is still a child until the frame ends.
  if (isCarriedAway || !stack || !top || bunTopPos.empty()) return;
  playSound(undoSound);
  lastItemPos.pop_back();
  const std::vector<eng::Transform*> layers = DecorationItem::LiveChildren(stack->transform());
  // The top is last, so the newest layer is at size - 2: of 9 children, index 8 is the top and
  // index 7 goes.
  if (layers.size() >= 2) world().Destroy(&layers[layers.size() - 2]->gameObject());
  const eng::Vec2 back = bunTopPos.back();
  bunTopPos.pop_back();
  top->transform().setLocalPosition({back.x, back.y, 0});
  // The height is not measured again here; the next SetPosition that passes the limit brings the
  // blocker back.
  if (eng::GameObject* blocker = buttonsBlocker.get()) blocker->SetActive(false);
}

void StackingScene::DoneClicked() {
  eng::GameObject* stack = burger.get();
  if (isCarriedAway || !stack) return;
  isCarriedAway = true;
  // A hop's resting height belongs to this parent; the stack is placed anew where it goes.
  if (HappyBounce* hop = stack->GetComponent<HappyBounce>()) hop->Land();
  stack->transform().SetParent(nullptr, true);
  stack->setName(rules_.stackName);
  world().DontDestroyOnLoad(stack);
  if (SettingsButton* settings = settingsButton.get()) settings->NextClicked();
}

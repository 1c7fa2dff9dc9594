/*
 * Lets the player carry an object to its targets by dragging, or by a tap that lifts it and a
 * second that says where it goes. A drag runs from OnPointerDown through OnDrag to release. A tap
 * moves the state in tap from Lifted to Gliding to Placed, driven by Update, and settle then drops
 * the item or lifts it again. Pick-up, release and target contacts are sent to the SceneManager
 * object, whose station may take the item over meanwhile. Idle items repeat an animation until
 * picked up.
 */
#include "interaction/Item.h"

#include <algorithm>

#include "interaction/StationMessages.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Focus.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/services/App.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

using eng::GameObject;
using eng::Sequence;
using eng::TweenManager;
using eng::Vec3;

ENG_TYPE(Item, eng::Behaviour) {
  b.field("itemsToInteractWith", &Item::itemsToInteractWith);
  b.field("holdPositionOffset", &Item::holdPositionOffset);
  b.field("holdRotation", &Item::holdRotation);
  b.field("useDefaultRotation", &Item::useDefaultRotation);
  b.field("holdScale", &Item::holdScale);
  b.field("useDefaultScale", &Item::useDefaultScale);
  b.field("holdSprite", &Item::holdSprite);
  b.field("startPosition", &Item::startPosition);
  b.field("startRotation", &Item::startRotation);
  b.field("startScale", &Item::startScale);
  b.field("origionalSprite", &Item::origionalSprite);
  b.field("canDrag", &Item::canDrag);
  b.field("canAnimate", &Item::canAnimate);
  b.field("animType", &Item::animType, {"Scale", "Bounce", "Wave", "None"});
  b.field("isHoldingItem", &Item::isHoldingItem);
  b.op("Animate", &Item::Animate);
  b.op("EnableDrag", &Item::EnableDrag);
  b.op("DoAnimate", &Item::DoAnimate);
  b.op("SetResetPosOnPointerUp", &Item::SetResetPosOnPointerUp);
  b.op("Reset", &Item::Reset);
  b.op("ResetStartPosition", &Item::ResetStartPosition);
  b.op("ResetSprite", &Item::ResetSprite);
  // The cast picks the overload without arguments, the one that moves the item home.
  b.op("ResetParent", static_cast<void (Item::*)()>(&Item::ResetParent));
}

namespace {
constexpr float kHeightClamp = 0.78f;  // share of the game's height a held item may reach
constexpr float kCanvasDepth = 100;    // the canvas plane, ahead of the camera
constexpr float kSquashStep = 0.125f, kSquashPause = 0.1f, kSquashSettle = 0.15f;
constexpr float kSquashAmount = 0.1f;
constexpr float kCycleStart = 1.0f;
constexpr float kWagAngles[] = {15, 0, -15, 0, 15, 0, -15, 0};
constexpr float kWagStep = 0.15f;
constexpr float kLiftRise = 24;         // canvas units a tapped item rises to show it waits
constexpr float kGlideSeconds = 0.35f;  // a lifted item's way to where the next tap landed
constexpr float kPlacedDwell = 0.25f;   // held there after a quick tap, so the station hears the contact first

// Counts outer itself as within; a null inner is within nothing.
bool within(const GameObject* inner, const GameObject& outer) {
  for (const eng::Transform* t = inner ? &inner->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &outer) return true;
  return false;
}
}  // namespace

// Records the home that release and Reset restore, so the item must stand in its resting pose by
// now. The parent and sibling index are not taken here but at the first pick-up.
void Item::Awake() {
  sceneManager = world().Find("SceneManager");
  if (eng::Transform* s = transform().Find("Shadow")) shadow = &s->gameObject();
  const eng::Vec2 anchored = transform().anchoredPosition();
  startPosition = {anchored.x, anchored.y, 0};
  startRotation = transform().localEulerAngles();
  startScale = transform().localScale();
  if (eng::Image* image = gameObject().GetComponent<eng::Image>()) origionalSprite = image->sprite;
  if (canAnimate && canDrag) Animate();
}

void Item::OnPointerDown(eng::PointerEvent& ev) {
  if (!canDrag) return;
  if (tap == Tap::Lifted) {
    // The press that says where the lifted item goes; on the item itself (and on no target
    // beside it) it goes back.
    if (within(ev.hovered.get(), gameObject()) && !onTarget(ev.position)) {
      release();
      // The press has already done its work, so the finger's lift that follows is swallowed.
      ignoreUp = true;
    } else {
      glideTo(ev);
    }
    return;
  }
  if (tap != Tap::None) return;  // another finger while it glides or is placed
  ignoreUp = false;
  const bool alreadyHeld = isHoldingItem;
  isHoldingItem = true;
  if (!useDefaultRotation) transform().setLocalEulerAngles(holdRotation);
  transform().setLocalScale(useDefaultScale ? startScale : holdScale);
  if (holdSprite) showSprite(holdSprite);
  // A second finger on a held item finds it under the root: its home is the one already recorded.
  if (!alreadyHeld) {
    eng::Transform* parent = transform().parent();
    startParent = parent ? &parent->gameObject() : nullptr;
    // Has to be read before the move to the root, which changes it.
    siblingIndex = transform().GetSiblingIndex();
  }
  eng::Transform* root = transform().root();
  if (root != &transform()) {
    transform().SetParent(root, true);
    // The count already includes the item, so it lands second to last: with 5 children at index 3,
    // behind one sibling. The max covers a root whose only child is the item, where the result
    // would be -1.
    transform().SetSiblingIndex(std::max(0, root->childCount() - 2));
  }
  // A second finger may press again before the first lifts: one body at a time.
  destroyBody();
  auto* body = gameObject().AddComponent<eng::Rigidbody2D>();
  body->bodyType = eng::BodyType::Kinematic;
  rigidBody = body;
  TweenManager& tw = tweens();
  if (GameObject* s = shadow.get()) {
    tw.Kill(s->transform());
    s->SetActive(false);
  }
  send(StationMessage::kSetSelectedItem, eng::Arg(static_cast<eng::Component*>(this)));
  // Idle steps still running would go on writing position and scale while the item is held, and
  // the pending Animate would start another cycle.
  tw.Kill(transform());
  CancelInvoke("Animate");
}

void Item::OnDrag(eng::PointerEvent&) {
  // Placed is let through on purpose of the check: a finger kept down after the glide can drag the
  // item on.
  if (!canDrag || !isHoldingItem || tap == Tap::Gliding || tap == Tap::Lifted) return;
  placeAt(input().pointerPosition());
}

void Item::placeAt(eng::Vec2 screen) {
  const eng::View view = eng::View::current(world());
  // Measured from the frame's bottom edge (y up), so a bar below the game does not lower the limit.
  const float frameBottom = static_cast<float>(view.height) - (view.frame.y + view.frame.h);
  // In a view 1000 high with a frame 800 high starting 100 from the top, frameBottom is 100 and
  // the limit is 100 + 0.78 * 800 = 724.
  const float top = frameBottom + kHeightClamp * view.frame.h;
  if (screen.y > top) screen.y = top;
  transform().setPosition(view.ScreenToWorldPoint({screen.x, screen.y, kCanvasDepth}));
  // Added after the world position is set, because the hold offset is in the parent's units.
  transform().setLocalPosition(transform().localPosition() + holdPositionOffset);
}

// The order of the cases matters: a swallowed lift comes first, then lifts that arrive before the
// glide and its dwell are over, and only what remains can turn into a tap or a drop.
void Item::OnPointerUp(eng::PointerEvent& ev) {
  if (ignoreUp) {
    ignoreUp = false;
    return;
  }
  if (tap == Tap::Gliding) {
    liftedEarly = true;
    return;
  }
  // The clock runs on from the start of the glide, so the item stays until 0.6 s. A finger lifted
  // at 0.5 s is only noted, and Update settles the item 0.1 s later.
  if (tap == Tap::Placed && tapClock < kGlideSeconds + kPlacedDwell) {
    liftedEarly = true;
    return;
  }
  if (tap == Tap::Placed) return settle();
  // A press that did not become a drag leaves the item lifted and still held, with no release
  // sent.
  if (tap == Tap::None && canDrag && isHoldingItem && !ev.dragging && tapPlaces(ev)) {
    lift(kLiftRise);
    return;
  }
  release();
}

// Presses by key place by tap whatever the preference says; for the others it is on unless stored
// as 0.
bool Item::tapPlaces(const eng::PointerEvent& ev) const { return ev.byKey || prefs().GetInt("TapToPlace", 1) != 0; }

bool Item::onTarget(eng::Vec2 screen) const {
  const eng::View view = eng::View::current(world());
  const Vec3 at = view.ScreenToWorldPoint({screen.x, screen.y, kCanvasDepth});
  for (const eng::Ref<GameObject>& r : targets()) {
    const eng::Transform& t = r->transform();
    // Tested in the target's own space, so its scale and rotation count.
    if (t.localRect().contains(t.InverseTransformPoint(at.xy()))) return true;
  }
  return false;
}

// Looked up anew at each call, so targets that appear, vanish or are switched off since the last
// one are taken into account.
std::vector<eng::Ref<GameObject>> Item::targets() const {
  std::vector<eng::Ref<GameObject>> found;
  for (const std::string& name : itemsToInteractWith)
    for (GameObject* go : world().FindAllWithName(name))
      if (go->activeInHierarchy()) found.push_back(go);
  return found;
}

void Item::lift(float rise) {
  tap = Tap::Lifted;
  transform().setLocalPosition(transform().localPosition() + Vec3{0, rise, 0});
  // The next press has to reach this item wherever it lands, since it names the destination.
  events().capturePresses(&gameObject());
  focus().offer(gameObject(), targets());
}

void Item::glideTo(const eng::PointerEvent& ev) {
  // Where a drag to that point would put the item, reached over the glide.
  glideFrom = transform().localPosition();
  // placeAt is borrowed to work out the destination with the same height limit and offset as a
  // drag; the item is then put back and travels there in Update.
  placeAt(ev.position);
  glideTo_ = transform().localPosition();
  transform().setLocalPosition(glideFrom);
  tap = Tap::Gliding;
  tapClock = 0;
  liftedEarly = false;
  // The destination is known, so presses go to other objects again while the item is on its way.
  events().capturePresses(nullptr);
  focus().withdraw(gameObject());
}

void Item::Update(float dt) {
  // A dialog that stops time (the back key's, a pause) puts a waiting item back, so that the first
  // tap on the dialog reaches the dialog.
  if (tap == Tap::Lifted && time().timeScale() == 0) return release();
  if (tap != Tap::Gliding && tap != Tap::Placed) return;
  if (!canDrag || !isHoldingItem) return endTap();  // the station took it on the way
  tapClock += dt;
  if (tap == Tap::Gliding) {
    const float t = std::min(1.f, tapClock / kGlideSeconds);
    // Smoothstep easing, slow at both ends: a quarter of the time covers about 0.16 of the way,
    // half the time half of it.
    const float eased = t * t * (3 - 2 * t);
    transform().setLocalPosition(glideFrom + (glideTo_ - glideFrom) * eased);
    if (t >= 1) tap = Tap::Placed;
    return;
  }
  // While the finger stays down, liftedEarly is false and the item remains placed; OnPointerUp
  // settles it then.
  if (liftedEarly && tapClock >= kGlideSeconds + kPlacedDwell) settle();
}

void Item::settle() {
  // Still held on a target the station left it with (a scoop on its way to the board): it waits
  // there for the next tap; anywhere else it is dropped, as a lifted finger drops it.
  if (touching > 0 && canDrag && isHoldingItem) {
    endTap();
    // Lifted again without rising, so repeated taps on a target do not make it climb.
    lift(0);
  } else {
    release();
  }
}

// Without this a disabled item in the lifted state would keep the press capture.
void Item::OnDisable() { endTap(); }

int Item::focusRank() const {
  if (!canDrag || tap == Tap::Gliding || tap == Tap::Placed) return -1;
  return eng::focusRank::kInTurn;
}

void Item::endTap() {
  if (tap == Tap::Lifted) {
    // The capture is given up only if it is still this item's, so another object's is left alone.
    if (events().pressCaptor() == &gameObject()) events().capturePresses(nullptr);
    focus().withdraw(gameObject());
  }
  tap = Tap::None;
  liftedEarly = false;
}

void Item::release() {
  endTap();
  // Done before the early return, so the body also goes when the station has already taken the
  // item out of the player's hold.
  destroyBody();
  if (!canDrag || !isHoldingItem) return;
  isHoldingItem = false;
  // The parent comes first: anchored position, rotation, scale and sibling index are all relative
  // to it.
  if (GameObject* parent = startParent.get()) transform().SetParent(&parent->transform(), true);
  // With the flag off, the item stays where it was dropped but still gets its other start values
  // back.
  if (canResetPosOnPointerUp) transform().setAnchoredPosition(startPosition.xy());
  transform().setLocalEulerAngles(startRotation);
  transform().setLocalScale(startScale);
  transform().SetSiblingIndex(siblingIndex);
  if (GameObject* s = shadow.get()) s->SetActive(true);
  showSprite(origionalSprite);
  // Sent once the item is restored, so the receiver can move it elsewhere without being
  // overwritten by the steps above.
  send(StationMessage::kItemReleased, eng::Arg(static_cast<eng::Component*>(this)));
  if (canAnimate) Animate();
}

void Item::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!interactsWith(other.gameObject().name())) return;
  // A count, not a flag: an item over two targets still touches one after leaving the other, and
  // settle relies on that.
  ++touching;
  send(StationMessage::kItemOnTriggerEnter, eng::Arg(&other.gameObject()));
}

void Item::OnTriggerExit2D(eng::Collider2D& other) {
  if (!interactsWith(other.gameObject().name())) return;
  // The floor at 0 keeps an unmatched exit from cancelling out a later enter.
  touching = std::max(0, touching - 1);
  send(StationMessage::kItemOnTriggerExit, eng::Arg(&other.gameObject()));
}

void Item::EnableDrag(bool flag) {
  // Ends the hold without taking the item home: parent, position and sprite stay as they are for
  // the caller to set.
  endTap();
  canDrag = flag;
  isHoldingItem = false;
  if (canAnimate && flag) Animate();
}

void Item::DoAnimate(bool flag) {
  canAnimate = flag;
  // Stops only the next cycle; the one under way plays to its end.
  if (flag) Animate();
  else CancelInvoke("Animate");
}

void Item::SetResetPosOnPointerUp(bool flag) { canResetPosOnPointerUp = flag; }

// Takes the item home whether or not it is held or draggable, and unlike release tells the station
// nothing.
void Item::Reset() {
  endTap();
  destroyBody();
  backToStartParent();
  transform().setAnchoredPosition(startPosition.xy());
  transform().setLocalEulerAngles(startRotation);
  transform().setLocalScale(startScale);
  if (GameObject* s = shadow.get()) s->SetActive(true);
  showSprite(origionalSprite);
}

// Makes the present anchored position the new home; rotation, scale and parent keep their recorded
// values.
void Item::ResetStartPosition() {
  const eng::Vec2 anchored = transform().anchoredPosition();
  startPosition = {anchored.x, anchored.y, 0};
}

void Item::ResetSprite() { showSprite(origionalSprite); }

void Item::ResetParent() { backToStartParent(); }

// Only changes the recorded home. The item itself moves there at its next release or Reset, unless
// a new pick-up records another first.
void Item::ResetParent(eng::Transform* _parent, int _siblingIndex) {
  startParent = _parent ? &_parent->gameObject() : nullptr;
  siblingIndex = _siblingIndex;
}

void Item::backToStartParent() {
  GameObject* parent = startParent.get();
  if (!parent) {
    // Moving to no parent would take the picture off its canvas: it stays where it is.
    eng::Log::error("Item " + name() + " has no start parent yet; it keeps its parent");
    return;
  }
  transform().SetParent(&parent->transform(), true);
  transform().SetSiblingIndex(siblingIndex);
}

void Item::showSprite(const eng::SpritePtr& sprite) {
  if (eng::Image* image = gameObject().GetComponent<eng::Image>()) {
    image->setSprite(sprite);
    image->SetNativeSize();
  }
  if (!shadow) return;
  // The child named Image gets the same sprite, but only on items that have a shadow.
  if (eng::Transform* second = transform().Find("Image"))
    if (eng::Image* image = second->gameObject().GetComponent<eng::Image>()) {
      image->setSprite(sprite);
      image->SetNativeSize();
    }
}

void Item::destroyBody() {
  if (eng::Rigidbody2D* body = rigidBody.get()) world().Destroy(body);
  // Emptied at once, so a second call finds no body to destroy.
  rigidBody = nullptr;
}

void Item::send(const std::string& message, const eng::Arg& arg) {
  if (GameObject* receiver = sceneManager.get()) receiver->SendMessage(message, arg);
  else eng::Log::error("Item " + name() + " has no \"SceneManager\" to receive " + message);
}

bool Item::interactsWith(const std::string& objectName) const {
  return std::find(itemsToInteractWith.begin(), itemsToInteractWith.end(), objectName) != itemsToInteractWith.end();
}

void Item::Animate() {
  if (animType == AnimationType::None) return;
  TweenManager& tw = tweens();
  eng::Transform& t = transform();
  // The x scale serves for both axes, so a cycle ends with the two equal.
  const float s = t.localScale().x;
  const float y0 = t.localPosition().y;
  // Bound to this object, so that a pick-up's Kill removes every step not yet run.
  Sequence& seq = tw.CreateSequence(&gameObject());
  squash(seq, kCycleStart, s, false);
  float next = 2.0f;
  if (animType == AnimationType::Bounce) {
    squash(seq, 1.5f, s, false);
    // Up by 50 until 1.25 s and down from 1.35 to 1.5 s, where the second squash begins. The
    // shadow's relative moves of -40 and 40 cancel out, so it does not drift from cycle to cycle.
    seq.Insert(1.1f, tw.LocalMoveY(t, y0 + 50, 0.15f));
    shadowMoveY(seq, 1.1f, -40, 0.15f);
    shadowScale(seq, 1.1f, 0.8f, 0.15f);
    seq.Insert(1.35f, tw.LocalMoveY(t, y0, 0.15f));
    shadowMoveY(seq, 1.35f, 40, 0.15f);
    shadowScale(seq, 1.35f, 1.f, 0.1f);
  } else if (animType == AnimationType::Wave) {
    squash(seq, 2.7f, s, true);
    shadowShown(seq, 1.1f, false);
    seq.Insert(1.1f, tw.LocalMoveY(t, y0 + 40, 0.1f));
    seq.Insert(2.8f, tw.LocalMoveY(t, y0, 0.1f));
    // Comes back just as the item reaches y0, 0.1 s after the descent starts at 2.8.
    shadowShown(seq, 2.9f, true);
    float at = 1.375f;
    // Eight steps of 0.15 s from 1.375 end at 2.575, upright and before the squash at 2.7.
    for (float angle : kWagAngles) {
      seq.Insert(at, tw.RotateZ(t, angle, kWagStep));
      at += kWagStep;
    }
    next = 4.1f;
  }
  // Each cycle books the next one by name, after its own last step: the squash begun at 1.5 ends
  // at 2.0, the one at 2.7 ends at 3.2, ahead of 4.1.
  Invoke("Animate", next);
}

void Item::squash(Sequence& seq, float at, float s, bool reverse) {
  TweenManager& tw = tweens();
  eng::Transform& t = transform();
  // With s = 1 the item goes to 1.1 by 0.9, then 0.9 by 1.1, and settles back to 1 between 0.35
  // and 0.5 s after at.
  const Vec3 wide{s + kSquashAmount, s - kSquashAmount, 0}, tall{s - kSquashAmount, s + kSquashAmount, 0};
  seq.Insert(at, tw.Scale(t, reverse ? tall : wide, kSquashStep));
  seq.Insert(at + kSquashStep, tw.Scale(t, reverse ? wide : tall, kSquashStep));
  seq.Insert(at + 2 * kSquashStep + kSquashPause, tw.Scale(t, Vec3{s, s, 0}, kSquashSettle));
}

void Item::shadowMoveY(Sequence& seq, float at, float dy, float seconds) {
  if (GameObject* s = shadow.get()) seq.Insert(at, tweens().LocalMoveY(s->transform(), dy, seconds).SetRelative());
}

void Item::shadowScale(Sequence& seq, float at, float to, float seconds) {
  if (GameObject* s = shadow.get()) seq.Insert(at, tweens().Scale(s->transform(), Vec3{to, to, 0}, seconds));
}

void Item::shadowShown(Sequence& seq, float at, bool on) {
  if (!shadow) return;
  // The callback holds its own Ref and checks it when it runs, as the shadow may be gone by then.
  eng::Ref<GameObject> s = shadow;
  seq.InsertCallback(at, [s, on] {
    if (GameObject* g = s.get()) g->SetActive(on);
  });
}

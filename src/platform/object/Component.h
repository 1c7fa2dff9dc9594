#pragma once
#include "platform/object/Object.h"
#include "platform/object/TypeInfo.h"

namespace eng {

class GameObject;
class Transform;
class Language;
class World;
class Time;
class TweenManager;
class Routines;
class Scheduler;
class SceneManager;
class AudioSystem;
class Physics2D;
class EventSystem;
class Focus;
class Prefs;
class Config;
class AndroidBridge;
class AdNetwork;
class Analytics;
class App;
class Random;
class Input;
class Renderer;
class Resources;
class Trace;
class Collider2D;
class Sprite;
struct PointerEvent;

// Which pointer events a component answers; the dispatcher walks up to the first that does.
enum PointerHandler : unsigned {
  kPointerDown = 1,
  kPointerUp = 2,
  kPointerClick = 4,
  kPointerDrag = 8,
  kPointerEnter = 16,
  kPointerExit = 32
};

// What a component is to the draw walk; asked once when it joins its object.
enum class DrawRole : unsigned char { None, Graphic, Group, Mask };

// A part of a scene object. Engine components and game behaviours share this life cycle:
// Awake (first activation), OnEnable, Start (before the first Update), Update, OnDisable, OnDestroy.
class Component : public Object {
 public:
  static const TypeInfo& staticType();
  virtual const TypeInfo& typeInfo() const { return staticType(); }
  virtual DrawRole drawRole() const { return DrawRole::None; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  // The engine's services, reached through this component's own world (see Engine.h).
  World& world() const;
  Time& time() const;
  TweenManager& tweens() const;
  Routines& routines() const;
  Scheduler& scheduler() const;
  SceneManager& scenes() const;
  AudioSystem& audio() const;
  Physics2D& physics() const;
  Prefs& prefs() const;
  Config& config() const;
  AndroidBridge& bridge() const;  // toasts, the clipboard, the app's plug-in
  Analytics& analytics() const;   // on the device only, nothing while collection is off
  AdNetwork& ads() const;         // the game's ad network; events come on the main thread
  App& app() const;               // links out, quitting, the screen
  Random& random() const;
  Input& input() const;
  EventSystem& events() const;  // pointer delivery (a press taken by an object)
  Focus& focus() const;         // the keyboard's highlight
  Renderer& renderer() const;
  Resources& resources() const;
  Language& language() const;  // the grown-ups' texts' language and translations
  Trace& trace() const;        // for events that a game behaviour itself causes (TraceEvents.h)

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float dt) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // How soon the keyboard's highlight offers this component's object now (focusRank in Focus.h:
  // lower first); -1, the default, never.
  virtual int focusRank() const { return -1; }

  virtual unsigned pointerHandlers() const { return 0; }
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}

  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}

  // Runs when scene loading has set every field, before Awake; engine components build caches here.
  virtual void OnLoaded() {}
  // Runs at once when Destroy is called on this component or its object (removal waits for the
  // end of the frame); physics uses it to end contacts immediately.
  virtual void OnDestroyRequested() {}
  // Adds the sprites this component draws or may swap in, so that a picture only hidden objects
  // hold can let go of its pixels (HiddenSprites.h).
  virtual void heldSprites(std::vector<const Sprite*>& out) const {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
};

}  // namespace eng

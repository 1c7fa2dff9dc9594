/*
 * Resolves each engine service on demand by walking from the component to its owning object, that
 * object's world and the world's engine. The component caches none of them, so it gets the
 * services of the engine its own world belongs to. The walk needs an owner, and that pointer
 * starts out null.
 */
#include "platform/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace eng {

// The other accessors here all start with this call. gameObject() dereferences the owner without a
// check, so a component's constructor, which runs before AddComponent attaches it, must not use
// any of them; Awake and later callbacks can.
World& Component::world() const { return gameObject().world(); }
Time& Component::time() const { return world().engine().time(); }
TweenManager& Component::tweens() const { return world().engine().tweens(); }
Routines& Component::routines() const { return world().engine().routines(); }
Scheduler& Component::scheduler() const { return world().engine().scheduler(); }
SceneManager& Component::scenes() const { return world().engine().scenes(); }
AudioSystem& Component::audio() const { return world().engine().audio(); }
Physics2D& Component::physics() const { return world().engine().physics(); }
Prefs& Component::prefs() const { return world().engine().prefs(); }
Config& Component::config() const { return world().engine().config(); }
AndroidBridge& Component::bridge() const { return world().engine().bridge(); }
AdNetwork& Component::ads() const { return world().engine().ads(); }
Analytics& Component::analytics() const { return world().engine().analytics(); }
App& Component::app() const { return world().engine().app(); }
Random& Component::random() const { return world().engine().random(); }
Input& Component::input() const { return world().engine().input(); }
EventSystem& Component::events() const { return world().engine().events(); }
Focus& Component::focus() const { return world().engine().focus(); }
Renderer& Component::renderer() const { return world().engine().renderer(); }
Resources& Component::resources() const { return world().engine().resources(); }
Language& Component::language() const { return world().engine().language(); }
Trace& Component::trace() const { return world().engine().trace(); }

}  // namespace eng

#pragma once
// Scene and template files: reading, validation and building of object trees.
//
// A scene file (assets/scenes/NAME.json, resource "Scenes/NAME"):
//   { "version": 1, "objects": [ OBJECT, ... ] }
// A template file (assets/prefabs/NAME.json, resource "Prefabs/NAME"):
//   { "version": 1, "root": OBJECT }
// The build order (assets/scenes/build.json, resource "Scenes/build"):
//   { "version": 1, "scenes": ["SplashScene", "MainMenuScene", ...] }   (index = build index)
//
// OBJECT:
//   "name"        required; no "/" in it
//   "tag"         string, default "Untagged"
//   "active"      bool, default true
//   "persistent"  bool, default false: a root kept across scene loads
//   "position"    [x, y] or [x, y, z], local (world units at the root, canvas units under a canvas)
//   "rotation"    degrees about z;  "eulerAngles" [x, y, z] sets all three (rotation wins for z)
//   "scale"       [x, y] or [x, y, z]
//   "rect"        its presence makes a UI rectangle; keys, each optional with the engine default:
//                 "anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot" ([x, y] each).
//                 On a rectangle "position" goes through the anchors (its z is kept) and
//                 "anchoredPosition", when given, then sets x and y.
//   "components"  [ { "type": TypeName, FIELD: VALUE, ... }, ... ]; the type is a registered
//                 component type that can be created, every other key a field of it or its bases.
//   "children"    [ OBJECT or PLACEMENT, ... ]
//
// PLACEMENT of a template: { "template": "Prefabs/X", "name": optional, "overrides": OVERRIDES }
// places the template's root object. OVERRIDES has the object keys above, merged onto the root:
// "name", "tag", "active", "persistent", "position", "rotation", "eulerAngles", "scale" replace;
// "rect" keys replace one by one; "components" is a map from a component type name of the root
// (its first component of that type) to field values that replace the template's; "children" is
// a map from a child path relative to the root ("Panel/YesButton"; a placed template by its
// placement name) to an OVERRIDES object of the same shape. A key naming no component or child
// is an error. Templates may place templates; a cycle is an error naming the chain. A template
// path is "Prefabs/" and names below it, none empty, "." or "..", and no backslash (one rule for
// the game and the check, TemplatePath.h). A scene, or a template read on its own, expands to
// 20000 objects at most; past that the fault is reported in the file where it happens, with each
// template of the chain and where it is placed.
//
// FIELD VALUES by kind (null or absent leaves the default):
//   bool, int (integers only), float (any number), string: JSON scalars; a number must fit the C++
//     type of its field (3000000000 for an int, 1e39 for a float is a fault; so in a position, a
//     vector or an event's argument); a string that holds data of its own is checked by its component (an Animator's
//     "clipsJson": its clips, and their sprites must exist); a string that names a scene (a next step) must name a
//     scene with a file, in the check only
//   Vec2 / Vec3: arrays of 2 / 3 numbers; Color: [r, g, b] or [r, g, b, a] in 0..1, "#rrggbb" or "#rrggbbaa"
//   enum: a name from the field's list or its index
//   sprite / clip / font: a resource path ("Sandbox/Steak"), which must exist
//   prefab: a template path ("Prefabs/Music"), which must exist
//   object: an object path (its component may require children of it, by name); component: an
//     object path (its first component of the field's type)
//     or { "object": PATH, "component": TypeName }
//   lists: arrays of the element values
//   events: [ { "target": PATH, "op": Name, "arg": VALUE, "component": TypeName }, ... ]; "component"
//     is optional; the op must exist on that component type, else on some component of the target
//     (or be "SetActive" with a bool); "arg" is converted to the op's argument kind (bool, int,
//     float, string, or an object path for object and component arguments).
//
// OBJECT PATHS are slash paths of names ("Canvas/Menu/Steak"). In a scene they start at a root
// of the file, or at the name of a template placed in the scene, and go down. Inside a template
// they are relative to the template's root ("." is the root itself, "Panel/YesButton" a
// descendant). A value keeps the frame of the file it is written in: a path in a placement's
// overrides is read in the placing file. References may point forward; one that matches no
// object, or more than one, is an error.
//
// FAULTS are reported as "<file>: <json path>: <reason>", the JSON path as a JSON pointer into
// the file the value was written in (e.g. /objects/1/children/0/components/2/target).
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Value.h"

namespace eng {

class GameObject;
class Resources;
class Transform;
class World;
struct CompiledTree;
struct SceneInstance;

// One fault of a file: where it is and why it is refused.
struct SceneFault {
  std::string file;  // "Scenes/HammerScene.json", "assets/prefabs/Hand.json"
  std::string path;  // JSON pointer into that file; empty for the whole file
  std::string reason;
  // "<file>: <json path>: <reason>"
  std::string text() const;
  // "<file>: <json path>", or the file alone for the whole file
  std::string where() const;
};

// Thrown when a file is refused; what() is the first fault's text and a count of the others.
class SceneLoadError : public std::runtime_error {
 public:
  explicit SceneLoadError(std::vector<SceneFault> faults);
  const std::vector<SceneFault>& faults() const { return faults_; }

 private:
  std::vector<SceneFault> faults_;
};

// Where templates and resources come from while a file is read.
struct SceneSource {
  struct File {
    std::string name;  // for fault messages
    std::string text;
  };
  // The file of a template path ("Prefabs/X"), if there is one.
  std::function<std::optional<File>(const std::string& templatePath)> readTemplate;
  // Whether a sprite, clip or font resource exists (kind is Sprite, Clip or Font).
  std::function<bool(FieldKind kind, const std::string& path)> hasResource;
  // Whether a scene of this name has a file; none takes every name (a load does not refuse a
  // scene for a next step that is missing: the check reports it, the loading screen survives it).
  std::function<bool(const std::string& sceneName)> hasScene;

  // The built resources: templates as "Prefabs/X.json" resources.
  static SceneSource fromResources(Resources& resources);
};

enum class SceneFileKind { Scene, Template };

// Every fault of one file (and of the templates it places); empty when it would load. selfPath
// is a template file's own template path ("Prefabs/X"), so that placing itself is a cycle.
std::vector<SceneFault> validateSceneFile(SceneFileKind kind, const std::string& fileName, const std::string& text,
                                          const SceneSource& source, const std::string& selfPath = "");

// The scene names of a build order file, in build-index order; its faults are added to `faults`,
// each at the entry's own index in the file. With `hasScene`, a name it does not know is a fault.
std::vector<std::string> parseBuildOrder(const std::string& fileName, const std::string& text,
                                         std::vector<SceneFault>& faults,
                                         const std::function<bool(const std::string&)>& hasScene = {});

// Builds objects from files into a world and keeps, for each object it built, the data it was
// built from, so that a live object can be copied.
class SceneLoader {
 public:
  SceneLoader(World& world, Resources& resources);
  ~SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  // Reads and checks a scene file; throws SceneLoadError when it is refused.
  std::shared_ptr<const CompiledTree> readScene(const std::string& fileName, const std::string& text);
  // The roots of a checked scene, built and constructed.
  std::vector<GameObject*> buildScene(const std::shared_ptr<const CompiledTree>& scene);
  // Both at once: throws SceneLoadError, building nothing, when the file is refused.
  std::vector<GameObject*> loadScene(const std::string& fileName, const std::string& text);
  // A template's root under parent (or as a root), constructed; throws SceneLoadError when the
  // template is missing or refused. Templates read once are kept.
  GameObject* instantiateTemplate(const std::string& templatePath, Transform* parent);
  // A copy of a live object and its subtree built from its data, constructed, with the current
  // placement and active flags of the originals; references into the copied subtree point into
  // the copy, others keep their targets. Null when the object was not built from a file.
  GameObject* instantiateCopy(GameObject& original, Transform* parent, bool worldPositionStays);

 private:
  struct Record {
    Ref<GameObject> object;
    std::shared_ptr<const SceneInstance> instance;
    int node = -1;
  };
  // Builds the subtrees of `tops` unconstructed; `original` is the instance a copy is made from.
  std::vector<GameObject*> build(const std::shared_ptr<const CompiledTree>& tree, const std::vector<int>& tops,
                                 Transform* parent, const std::shared_ptr<const SceneInstance>& original);
  const Record* recordOf(const GameObject& go) const;
  void remember(const std::shared_ptr<const SceneInstance>& instance, const std::vector<int>& nodes);

  World& world_;
  Resources& resources_;
  SceneSource source_;
  std::unordered_map<std::string, std::shared_ptr<const CompiledTree>> templates_;
  std::unordered_map<const GameObject*, Record> records_;
  size_t prunedSize_ = 0;
};

}  // namespace eng

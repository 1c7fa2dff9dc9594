#pragma once
// Scene-file values to checked field data; used by the scene compiler only.
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>

#include "platform/scene/SceneTree.h"

namespace eng {

// A place in a file: its name and a JSON pointer.
struct Where {
  std::string file;
  std::string ptr;
  Where key(const std::string& k) const;
  Where index(size_t i) const;
};

// What reading a value needs from the file being compiled.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual void fault(const Where& at, const std::string& reason) = 0;
  // The node an object path names in this scope; -1 after reporting a fault.
  virtual int resolve(int scope, const std::string& path, const Where& at) = 0;
  virtual const NodeSpec& node(int index) const = 0;
  virtual bool hasResource(FieldKind kind, const std::string& path) = 0;
  virtual bool hasTemplate(const std::string& path) = 0;
  virtual bool hasScene(const std::string& name) = 0;
};

// Reads one field's value; false after reporting faults. Paths resolve in `scope`.
bool readField(const FieldInfo& field, const nlohmann::json& value, int scope, const Where& at, FieldContext& ctx,
               FieldSpec& out);

// Reports every key of obj that is not allowed; false if there was one. The hint ends the reason.
bool checkKeys(const nlohmann::json& obj, std::span<const char* const> allowed, const Where& at, FieldContext& ctx,
               const char* hint = "");

// A JSON library error without its code prefix: "parse error at line 3, column 7: ...".
std::string jsonErrorReason(const std::exception& e);

// Two numbers, each fitting a float.
std::optional<Vec2> readVec2(const nlohmann::json& v, const Where& at, FieldContext& ctx);
// Three numbers, each fitting a float; with zIfTwo, two numbers are also taken, z being zIfTwo.
std::optional<Vec3> readVec3(const nlohmann::json& v, const Where& at, FieldContext& ctx,
                             std::optional<float> zIfTwo = std::nullopt);
// A number that fits a float.
std::optional<float> readFloat(const nlohmann::json& v, const Where& at, FieldContext& ctx);

}  // namespace eng

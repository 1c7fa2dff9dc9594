/*
 * Turns the JSON values of a scene file into checked field data. readField picks a reader by the
 * field's kind; a reader either gives back the value or reports a fault through the FieldContext
 * and gives back nothing, so callers pass a failure on without reporting it again. The context
 * also answers what a value alone cannot tell, such as whether a resource exists or which node a
 * path names. References become node indices here, so the nodes must exist before fields are read.
 * Where follows the descent into the JSON, to let a fault point at the value concerned.
 */
#include "platform/scene/FieldReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/scene/TemplatePath.h"

namespace eng {

using nlohmann::json;

// Builds a new place and leaves this one as it is. The key is escaped in one pass, so the "~" of a
// fresh "~1" is not escaped again: "a/b" under "/root" gives "/root/a~1b".
Where Where::key(const std::string& k) const {
  // JSON pointer escaping: "~" is "~0", "/" is "~1".
  std::string escaped;
  for (char c : k) {
    if (c == '~') escaped += "~0";
    else if (c == '/') escaped += "~1";
    else escaped += c;
  }
  return {file, ptr + "/" + escaped};
}

Where Where::index(size_t i) const { return {file, ptr + "/" + std::to_string(i)}; }

std::string jsonErrorReason(const std::exception& e) {
  // what() starts with "[json.exception.parse_error.101] ".
  const std::string why = e.what();
  // Cuts at the first "] " only, so brackets later in the message stay. A message without the
  // prefix is returned whole.
  const auto cut = why.find("] ");
  return cut == std::string::npos ? why : why.substr(cut + 2);
}

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

const char* const kComponentRefKeys[] = {"object", "component"};
const char* const kEventKeys[] = {"target", "op", "arg", "component"};

std::optional<std::string> readString(const json& v, const Where& at, FieldContext& ctx, const char* what) {
  if (v.is_string()) return v.get<std::string>();
  ctx.fault(at, std::string("expected ") + what);
  return std::nullopt;
}

// %g keeps six significant digits, so the largest float reads as 3.40282e+38 in a message.
std::string formatNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Whether a JSON integer lies within [lo, hi], compared as written: one past the range of long
// long is not read as another number.
bool integerWithin(const json& v, long long lo, long long hi) {
  // The JSON library keeps integers parsed without a minus sign as unsigned. Converted to long
  // long first, 18446744073709551615 would become -1 and pass a range of -1 to 10.
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    // The signs of hi and lo are tested before the casts, because a negative bound cast to
    // unsigned becomes a huge number. With -5 to 10, the value 7 passes: hi is not negative, 7 <=
    // 10, and a lower bound of zero or less holds for any unsigned value.
    return hi >= 0 && u <= static_cast<unsigned long long>(hi) && (lo <= 0 || u >= static_cast<unsigned long long>(lo));
  }
  const auto i = v.get<long long>();
  return i >= lo && i <= hi;
}

std::optional<long long> readInteger(const json& v, const NumberLimits& limits, const Where& at, FieldContext& ctx) {
  // True for signed and unsigned integers alike, but not for 3.0, which JSON parsing yields as a
  // floating-point number.
  if (!v.is_number_integer()) {
    ctx.fault(at, "expected an integer");
    return std::nullopt;
  }
  // The conversion comes after the range check, which proves that the value fits long long.
  if (integerWithin(v, limits.lowest, limits.highest)) return v.get<long long>();
  ctx.fault(at, v.dump() + " is out of range: an integer from " + std::to_string(limits.lowest) + " to " +
                    std::to_string(limits.highest));
  return std::nullopt;
}

std::optional<double> readNumber(const json& v, double largest, const Where& at, FieldContext& ctx) {
  if (!v.is_number()) {
    ctx.fault(at, "expected a number");
    return std::nullopt;
  }
  const double d = v.get<double>();
  // The limit counts in both directions and is compared in double, before any caller narrows the
  // value to float.
  if (std::abs(d) <= largest) return d;
  ctx.fault(at, v.dump() + " is out of range: a number of at most " + formatNumber(largest) + " either way");
  return std::nullopt;
}

// The bound for values that end up in a float: 1e39 is refused as out of range instead of turning
// into infinity.
constexpr double kFloatLargest = std::numeric_limits<float>::max();

// The numbers of an array of `size` numbers (or of one of `sizes`), each fitting a float.
std::optional<std::vector<float>> readFloats(const json& v, std::initializer_list<size_t> sizes, const char* expected,
                                             const Where& at, FieldContext& ctx) {
  // The shape is judged first, as a whole: a wrong length or an element that is no number gives a
  // single fault with the `expected` text. The `shaped` test in the loop below also keeps v[i]
  // from being used on something that is not an array.
  bool shaped = v.is_array() && std::find(sizes.begin(), sizes.end(), v.size()) != sizes.end();
  for (size_t i = 0; shaped && i < v.size(); ++i) shaped = v[i].is_number();
  if (!shaped) {
    ctx.fault(at, expected);
    return std::nullopt;
  }
  // From here on each element is a number, and one too large for a float is reported at its own
  // index.
  std::vector<float> out;
  for (size_t i = 0; i < v.size(); ++i)
    if (auto d = readNumber(v[i], kFloatLargest, at.index(i), ctx)) out.push_back(static_cast<float>(*d));
  // A refused element leaves out shorter than v. The test waits until after the loop so that every
  // bad element is reported, not just the first.
  if (out.size() != v.size()) return std::nullopt;
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast to unsigned char.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::optional<Color> readColor(const json& v, const Where& at, FieldContext& ctx) {
  static const char* kExpected = "expected a colour: [r, g, b] or [r, g, b, a] in 0..1, \"#rrggbb\" or \"#rrggbbaa\"";
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // Seven characters are "#" and three channels, nine are "#" and four.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // A colour without a fourth channel keeps this 1 as its alpha.
      float ch[4] = {1, 1, 1, 1};
      bool ok = true;
      // k counts channels, each two digits wide after the "#". With seven characters k runs from 0
      // to 2, as 2 * 2 + 2 = 6 is the last index; with nine it runs to 3.
      for (size_t k = 0; 2 * k + 2 < s.size(); ++k) {
        const int hi = hexDigit(s[2 * k + 1]), lo = hexDigit(s[2 * k + 2]);
        ok = ok && hi >= 0 && lo >= 0;
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502. A bad digit also passes
        // through here as -1, but ok is false by then and the channels are dropped.
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.f;
      }
      if (ok) return Color{ch[0], ch[1], ch[2], ch[3]};
    }
    ctx.fault(at, kExpected);
    return std::nullopt;
  }
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
    ctx.fault(at, kExpected);
    return std::nullopt;
  }
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    // The type test must stand first, since get<double> throws on a value that is not a number.
    if (!v[i].is_number() || v[i].get<double>() < 0 || v[i].get<double>() > 1) {
      ctx.fault(at, kExpected);
      return std::nullopt;
    }
    ch[i] = v[i].get<float>();
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

// Accepts a name or an index and yields the index in both cases: with the names a, b and c, "c"
// and 2 both read as 2.
std::optional<long long> readEnum(const FieldInfo& f, const json& v, const Where& at, FieldContext& ctx) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    for (size_t i = 0; i < f.enumNames.size(); ++i)
      if (f.enumNames[i] == s) return static_cast<long long>(i);
    std::string names;
    for (const auto& n : f.enumNames) names += (names.empty() ? "" : ", ") + n;
    ctx.fault(at, "unknown value " + inQuotes(s) + " for " + f.name + " (one of: " + names + ")");
    return std::nullopt;
  }
  if (v.is_number_integer()) {
    // An enum without listed names takes its upper bound from the field's limits; otherwise the
    // last valid index is one less than the number of names.
    const long long last = f.enumNames.empty() ? f.limits.highest : static_cast<long long>(f.enumNames.size()) - 1;
    if (integerWithin(v, 0, last)) return v.get<long long>();
    ctx.fault(at, "enum index " + v.dump() + " is out of range for " + f.name);
    return std::nullopt;
  }
  ctx.fault(at, "expected an enum name or index");
  return std::nullopt;
}

const char* resourceKind(FieldKind k) {
  switch (k) {
    case FieldKind::Sprite:
    case FieldKind::SpriteList:
      return "sprite";
    case FieldKind::Clip:
    case FieldKind::ClipList:
      return "clip";
    default:
      return "font";
  }
}

// Elements of a list are looked up as single resources, so the context is asked about sprites,
// clips and fonts but not about lists of them.
FieldKind singleResource(FieldKind k) {
  return k == FieldKind::SpriteList ? FieldKind::Sprite : k == FieldKind::ClipList ? FieldKind::Clip : k;
}

std::optional<std::string> readResource(FieldKind kind, const json& v, const Where& at, FieldContext& ctx) {
  auto path = readString(v, at, ctx, "a resource path");
  if (!path) return std::nullopt;
  if (!ctx.hasResource(singleResource(kind), *path)) {
    ctx.fault(at, std::string("missing ") + resourceKind(kind) + " resource " + inQuotes(*path));
    return std::nullopt;
  }
  return path;
}

// Returns the index of the first component, in the order of the node's list, whose type is `type`
// or derives from it, or -1. Components without a type are passed over.
int firstComponentOf(const NodeSpec& n, const TypeInfo& type) {
  for (size_t i = 0; i < n.components.size(); ++i)
    if (n.components[i].type && n.components[i].type->isA(type)) return static_cast<int>(i);
  return -1;
}

std::optional<NodeRef> readObjectRef(const json& v, int scope, const Where& at, FieldContext& ctx) {
  auto path = readString(v, at, ctx, "an object path");
  if (!path) return std::nullopt;
  const int node = ctx.resolve(scope, *path, at);
  if (node < 0) return std::nullopt;
  // Component -1 marks a reference to the object itself.
  return NodeRef{node, -1};
}

// Takes two forms. A plain path means the first component of the wanted type on that object; the
// object form names the type itself, for when the first match is not the one meant. If the node
// has two components and only the second is of the type, the result holds index 1.
std::optional<NodeRef> readComponentRef(const json& v, const TypeInfo* wanted, int scope, const Where& at,
                                        FieldContext& ctx) {
  std::string path;
  // Moves on to the "object" key in the longer form, so that a fault about the path points at the
  // path.
  Where pathAt = at;
  const TypeInfo* type = wanted;
  if (v.is_object()) {
    if (!checkKeys(v, kComponentRefKeys, at, ctx)) return std::nullopt;
    // Needed before the lookups below: operator[] on a const JSON object must not be given a key
    // that is absent.
    if (!v.contains("object") || !v.contains("component")) {
      ctx.fault(at, "expected {\"object\": PATH, \"component\": TypeName}");
      return std::nullopt;
    }
    pathAt = at.key("object");
    // Both values are read before either is tested, so a file with two mistakes gets both reported
    // at once.
    auto p = readString(v["object"], pathAt, ctx, "an object path");
    auto name = readString(v["component"], at.key("component"), ctx, "a component type name");
    if (!p || !name) return std::nullopt;
    path = *p;
    type = TypeInfo::find(*name);
    if (!type) {
      ctx.fault(at.key("component"), "unknown component type " + inQuotes(*name));
      return std::nullopt;
    }
    // The named type may be narrower than the one the field asks for, but not unrelated to it.
    // Without a wanted type any known type passes.
    if (wanted && !type->isA(*wanted)) {
      ctx.fault(at.key("component"), *name + " is not a " + wanted->name());
      return std::nullopt;
    }
  } else if (v.is_string()) {
    path = v.get<std::string>();
  } else {
    ctx.fault(at, "expected an object path or {\"object\": PATH, \"component\": TypeName}");
    return std::nullopt;
  }
  const int node = ctx.resolve(scope, path, pathAt);
  if (node < 0) return std::nullopt;
  // With neither a wanted nor a named type, the object's first component is taken, and an object
  // without components counts as a failure.
  const int comp = type ? firstComponentOf(ctx.node(node), *type) : (ctx.node(node).components.empty() ? -1 : 0);
  if (comp < 0) {
    ctx.fault(at, "no " + (type ? type->name() : std::string("component")) + " on " + path);
    return std::nullopt;
  }
  return NodeRef{node, comp};
}

// Reads the argument of an event according to the kind the op declares. Plain values go to
// out.literal, references to out.argRef, and out.argKind tells which to look at. An explicit null
// counts as no argument.
bool readArg(const json* arg, ArgKind kind, const TypeInfo* argType, const std::string& op, int scope, const Where& at,
             FieldContext& ctx, EventSpec& out) {
  out.argKind = kind;
  const bool given = arg && !arg->is_null();
  if (kind == ArgKind::None) {
    if (given) ctx.fault(at, "op " + inQuotes(op) + " takes no argument");
    // An op without argument succeeds exactly when none was given.
    return !given;
  }
  if (!given) {
    ctx.fault(at, "op " + inQuotes(op) + " needs an \"arg\"");
    return false;
  }
  const json& a = *arg;
  switch (kind) {
    case ArgKind::Bool:
      // The comma expression stores the value and then yields true, so storing and returning stay
      // together. The other cases and readField use the same form.
      if (a.is_boolean()) return out.literal = a.get<bool>(), true;
      ctx.fault(at, "expected true or false");
      return false;
    case ArgKind::Int: {
      // The int range is checked here, which makes the cast on the next line keep the value.
      constexpr NumberLimits ints{std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max()};
      if (auto i = readInteger(a, ints, at, ctx)) return out.literal = static_cast<int>(*i), true;
      return false;
    }
    case ArgKind::Float:
      if (auto d = readNumber(a, kFloatLargest, at, ctx)) return out.literal = static_cast<float>(*d), true;
      return false;
    case ArgKind::String:
      if (a.is_string()) return out.literal = a.get<std::string>(), true;
      ctx.fault(at, "expected a string");
      return false;
    case ArgKind::Object:
      if (auto r = readObjectRef(a, scope, at, ctx)) return out.argRef = *r, true;
      return false;
    case ArgKind::Component:
      if (auto r = readComponentRef(a, argType, scope, at, ctx)) return out.argRef = *r, true;
      return false;
    case ArgKind::None:
      break;
  }
  return false;
}

// Checks one event against the node it targets: the target must exist, the op must be known to a
// component there, and the argument must fit the op. On false, `out` may be partly filled, so the
// caller has to drop it.
bool readEvent(const json& e, int scope, const Where& at, FieldContext& ctx, EventSpec& out) {
  if (!e.is_object()) {
    ctx.fault(at, "expected {\"target\": PATH, \"op\": Name, \"arg\": value}");
    return false;
  }
  if (!checkKeys(e, kEventKeys, at, ctx)) return false;
  if (!e.contains("target") || !e.contains("op")) {
    ctx.fault(at, "an event needs \"target\" and \"op\"");
    return false;
  }
  // Target and op are both read before the joint test further down, so that a fault in one does
  // not hide a fault in the other.
  auto target = readObjectRef(e["target"], scope, at.key("target"), ctx);
  auto op = readString(e["op"], at.key("op"), ctx, "an op name");
  const TypeInfo* type = nullptr;
  if (e.contains("component") && !e["component"].is_null()) {
    auto name = readString(e["component"], at.key("component"), ctx, "a component type name");
    if (!name) return false;
    type = TypeInfo::find(*name);
    if (!type) {
      ctx.fault(at.key("component"), "unknown component type " + inQuotes(*name));
      return false;
    }
  }
  if (!target || !op) return false;
  out.target = *target;
  out.component = type;
  out.op = *op;
  const NodeSpec& node = ctx.node(target->node);
  // get_ref throws on anything but a string; readObjectRef has already refused such a target.
  const std::string& path = e["target"].get_ref<const std::string&>();
  const OpInfo* info = nullptr;
  // With a component type named, the op must belong to that type and the target must carry such a
  // component. Both are tested, since a type may know an op while the object lacks the component.
  if (type) {
    info = type->findOp(*op);
    if (!info) {
      ctx.fault(at.key("op"), "op " + inQuotes(*op) + " not found on " + type->name());
      return false;
    }
    if (firstComponentOf(node, *type) < 0) {
      ctx.fault(at.key("component"), "no " + type->name() + " on " + path);
      return false;
    }
  } else {
    // Without a named type, the first component whose type knows the op decides which argument is
    // expected; out.component stays null.
    for (const ComponentSpec& c : node.components)
      if (!info && c.type) info = c.type->findOp(*op);
    // SetActive is accepted on an object even if no component offers it. info is then null, and
    // the call below falls back to a Bool argument.
    if (!info && *op != "SetActive") {
      ctx.fault(at.key("op"), "op " + inQuotes(*op) + " not found on " + path);
      return false;
    }
  }
  const json* arg = e.contains("arg") ? &e["arg"] : nullptr;
  return readArg(arg, info ? info->arg : ArgKind::Bool, info ? info->argType : nullptr, *op, scope, at.key("arg"), ctx,
                 out);
}

bool expectArray(const json& v, const Where& at, FieldContext& ctx) {
  if (v.is_array()) return true;
  ctx.fault(at, "expected an array");
  return false;
}

}  // namespace

// Goes on after an unknown key, so that one run reports them all. obj must be a JSON object, as
// it.key() throws on other types; callers test that first.
bool checkKeys(const json& obj, std::span<const char* const> allowed, const Where& at, FieldContext& ctx,
               const char* hint) {
  bool ok = true;
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; })) {
      ctx.fault(at.key(it.key()), "unknown key \"" + it.key() + "\"" + hint);
      ok = false;
    }
  }
  return ok;
}

std::optional<Vec2> readVec2(const json& v, const Where& at, FieldContext& ctx) {
  const auto x = readFloats(v, {2}, "expected an array of 2 numbers", at, ctx);
  if (!x) return std::nullopt;
  return Vec2{(*x)[0], (*x)[1]};
}

std::optional<Vec3> readVec3(const json& v, const Where& at, FieldContext& ctx, std::optional<float> zIfTwo) {
  const auto x = zIfTwo ? readFloats(v, {2, 3}, "expected an array of 2 or 3 numbers", at, ctx)
                        : readFloats(v, {3}, "expected an array of 3 numbers", at, ctx);
  if (!x) return std::nullopt;
  // Two numbers pass the check above only when zIfTwo is set, so it holds a value wherever it is
  // read here.
  return Vec3{(*x)[0], (*x)[1], x->size() == 3 ? (*x)[2] : *zIfTwo};
}

std::optional<float> readFloat(const json& v, const Where& at, FieldContext& ctx) {
  const auto d = readNumber(v, kFloatLargest, at, ctx);
  if (!d) return std::nullopt;
  return static_cast<float>(*d);
}

// Each case fills the member of `out` that suits the kind: literal, resources, refs or events. On
// false, `out` may hold part of a list, so the caller must not keep it. List cases go on after a
// bad element to report the others too. `out` keeps a pointer to f, which therefore has to outlive
// it.
bool readField(const FieldInfo& f, const json& v, int scope, const Where& at, FieldContext& ctx, FieldSpec& out) {
  out.field = &f;
  switch (f.kind) {
    case FieldKind::Bool:
      if (v.is_boolean()) return out.literal = v.get<bool>(), true;
      ctx.fault(at, "expected true or false");
      return false;
    case FieldKind::Int:
      // The field's own limits apply, and the value is stored at full width.
      if (auto i = readInteger(v, f.limits, at, ctx)) return out.literal = *i, true;
      return false;
    case FieldKind::Float:
      if (auto d = readNumber(v, f.limits.largest, at, ctx)) return out.literal = *d, true;
      return false;
    case FieldKind::String: {
      auto s = readString(v, at, ctx, "a string");
      if (!s) return false;
      // The field's check either gives a reason to refuse the string or lists the sprites the
      // string needs, which must then exist as well.
      if (f.check) {
        std::vector<std::string> sprites;
        if (auto why = f.check(*s, sprites)) {
          ctx.fault(at, *why);
          return false;
        }
        for (const std::string& path : sprites)
          if (!ctx.hasResource(FieldKind::Sprite, path)) {
            ctx.fault(at, "missing sprite resource " + inQuotes(path));
            return false;
          }
      }
      // An empty string is accepted and means that no scene is named. The form of a name is judged
      // before the context is asked whether the scene exists, so a malformed name gets its own
      // reason.
      if (f.namesScene && !s->empty())
        if (const auto fault = sceneNameFault(*s)) {
          ctx.fault(at, *fault);
          return false;
        }
      if (f.namesScene && !s->empty() && !ctx.hasScene(*s)) {
        ctx.fault(at, "no scene " + inQuotes(*s) + " (no file Scenes/" + *s + ".json)");
        return false;
      }
      out.literal = *s;
      return true;
    }
    case FieldKind::Vec2:
      if (auto x = readVec2(v, at, ctx)) return out.literal = *x, true;
      return false;
    case FieldKind::Vec3:
      if (auto x = readVec3(v, at, ctx)) return out.literal = *x, true;
      return false;
    case FieldKind::Color:
      if (auto c = readColor(v, at, ctx)) return out.literal = *c, true;
      return false;
    case FieldKind::Enum:
      if (auto e = readEnum(f, v, at, ctx)) return out.literal = *e, true;
      return false;
    case FieldKind::Sprite:
    case FieldKind::Clip:
    case FieldKind::Font:
      // A single resource is stored as a list of one, in the same member that the list kinds fill.
      if (auto p = readResource(f.kind, v, at, ctx)) return out.resources = {*p}, true;
      return false;
    case FieldKind::Prefab: {
      auto p = readString(v, at, ctx, "a template path");
      if (!p) return false;
      if (auto why = templatePathFault(*p)) {
        ctx.fault(at, *why);
        return false;
      }
      // Only the existence of the template matters here; its content is not expanded for a field.
      if (!ctx.hasTemplate(*p)) {
        ctx.fault(at, "no template " + inQuotes(*p));
        return false;
      }
      out.literal = PrefabRef{*p};
      return true;
    }
    case FieldKind::Object: {
      auto r = readObjectRef(v, scope, at, ctx);
      if (!r) return false;
      // The check sees the names of the direct children only, in their order on the node. Those
      // names are final, as overrides were applied when the nodes were built.
      if (f.childrenCheck) {
        std::vector<std::string> names;
        for (int child : ctx.node(r->node).children) names.push_back(ctx.node(child).name);
        if (auto why = f.childrenCheck(names)) {
          ctx.fault(at, *why);
          return false;
        }
      }
      out.refs = {*r};
      return true;
    }
    case FieldKind::Component:
      if (auto r = readComponentRef(v, f.refType, scope, at, ctx)) return out.refs = {*r}, true;
      return false;
    case FieldKind::StringList: {
      if (!expectArray(v, at, ctx)) return false;
      std::vector<std::string> list;
      bool ok = true;
      for (size_t i = 0; i < v.size(); ++i) {
        auto s = readString(v[i], at.index(i), ctx, "a string");
        // The element was read on the line before, so the short circuit of && skips no report once
        // ok is false.
        ok = ok && s;
        if (s) list.push_back(*s);
      }
      out.literal = std::move(list);
      return ok;
    }
    case FieldKind::IntList: {
      if (!expectArray(v, at, ctx)) return false;
      std::vector<long long> list;
      bool ok = true;
      for (size_t i = 0; i < v.size(); ++i) {
        // The field's limits hold for each element, not for the length of the list.
        const auto x = readInteger(v[i], f.limits, at.index(i), ctx);
        ok = ok && x;
        if (x) list.push_back(*x);
      }
      out.literal = std::move(list);
      return ok;
    }
    case FieldKind::FloatList: {
      if (!expectArray(v, at, ctx)) return false;
      std::vector<double> list;
      bool ok = true;
      for (size_t i = 0; i < v.size(); ++i) {
        const auto x = readNumber(v[i], f.limits.largest, at.index(i), ctx);
        ok = ok && x;
        if (x) list.push_back(*x);
      }
      out.literal = std::move(list);
      return ok;
    }
    case FieldKind::SpriteList:
    case FieldKind::ClipList: {
      if (!expectArray(v, at, ctx)) return false;
      bool ok = true;
      for (size_t i = 0; i < v.size(); ++i) {
        // The list kind is passed as it is; readResource turns it into the single kind for the
        // lookup.
        auto p = readResource(f.kind, v[i], at.index(i), ctx);
        ok = ok && p;
        if (p) out.resources.push_back(*p);
      }
      return ok;
    }
    case FieldKind::ObjectList:
    case FieldKind::ComponentList: {
      if (!expectArray(v, at, ctx)) return false;
      bool ok = true;
      for (size_t i = 0; i < v.size(); ++i) {
        // Object entries get component -1, component entries the index of the matching component
        // on the node.
        auto r = f.kind == FieldKind::ObjectList ? readObjectRef(v[i], scope, at.index(i), ctx)
                                                 : readComponentRef(v[i], f.refType, scope, at.index(i), ctx);
        ok = ok && r;
        if (r) out.refs.push_back(*r);
      }
      return ok;
    }
    case FieldKind::Events: {
      if (!expectArray(v, at, ctx)) return false;
      bool ok = true;
      for (size_t i = 0; i < v.size(); ++i) {
        // A fresh EventSpec for each entry, so that nothing left by a refused event reaches the
        // next one.
        EventSpec e;
        const bool good = readEvent(v[i], scope, at.index(i), ctx, e);
        ok = ok && good;
        if (good) out.events.push_back(std::move(e));
      }
      return ok;
    }
  }
  // Reached only when f.kind matches none of the cases, since each of them returns.
  return false;
}

}  // namespace eng

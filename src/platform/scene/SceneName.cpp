/*
 * Collects a pointer to each SceneName as it is constructed.
 */
#include "platform/scene/SceneName.h"

namespace eng {

namespace {
std::vector<const SceneName*>& registry() {
  // Created on first call, so constants in different source files can register during static
  // initialization in any order.
  static std::vector<const SceneName*> names;
  return names;
}
}  // namespace

SceneName::SceneName(const char* name) : name_(name) { registry().push_back(this); }

const std::vector<const SceneName*>& SceneName::all() { return registry(); }

}  // namespace eng

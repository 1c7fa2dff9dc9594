#include "platform/scene/SceneManager.h"

namespace eng {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;
void SceneManager::applyPending() {}

}  // namespace eng

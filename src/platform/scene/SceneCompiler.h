#pragma once
// Reads a scene or template file into a checked tree, expanding the templates it places.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneTree.h"

namespace eng {

struct CompileResult {
  std::shared_ptr<const CompiledTree> tree;  // null when there are faults
  std::vector<SceneFault> faults;            // every fault found, each once
};

// selfPath is a template file's own template path ("Prefabs/X"), so that placing itself is a cycle.
CompileResult compileSceneFile(SceneFileKind kind, const std::string& fileName, const std::string& text,
                               const SceneSource& source, const std::string& selfPath = "");

}  // namespace eng

/*
 * Holds the sandbox demo's steps as JSON in a string literal, valid throughout the run.
 */
#include "platform/runner/SandboxDemo.h"

namespace eng {

const char* sandboxDemoScript() {
  return R"([
  {"wait_scene": "Sandbox", "timeout": 10},
  {"after": 0.5, "drag": "Picture", "to": "Target", "duration": 1},
  {"after": 0.5, "tap": "Button"},
  {"wait": 2},
  "quit"
])";
}

}  // namespace eng

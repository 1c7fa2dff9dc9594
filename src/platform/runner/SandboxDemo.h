#pragma once

namespace eng {

// The demo's script for the sandbox scene: drags "Picture" onto "Target", taps "Button",
// waits 2 s and quits.
const char* sandboxDemoScript();

}  // namespace eng

#pragma once
#include "platform/object/Behaviour.h"

namespace eng {
class Text;
}

// Wakes the app's own Android plug-in when its scene starts: calls its static method "InitDagger"
// (the class's fully qualified name is the setting "pluginClassName"). Away from Android the
// bridge only logs the call.
class MyLibCaller : public eng::Behaviour {
  ENG_COMPONENT(MyLibCaller)
 public:
  eng::Ref<eng::Text> txt;  // a label; nothing reads it

  void Start() override;
};

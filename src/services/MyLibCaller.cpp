/*
 * Hands one start-up call to the plug-in bridge, with the class name read from the settings at
 * that moment.
 */
#include "services/MyLibCaller.h"

#include "platform/bridge/AndroidBridge.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Config.h"
#include "platform/ui/Text.h"

using namespace eng;

ENG_TYPE(MyLibCaller, Behaviour) { b.field("txt", &MyLibCaller::txt); }

void MyLibCaller::Start() { bridge().callPlugin(config().get("pluginClassName"), "InitDagger"); }

#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/object/Value.h"
#include "platform/tween/Ease.h"

namespace eng {

// Settings of a hash-configured move of one coordinate, by key:
//   "x" or "y"          the target coordinate (exactly one of them), float or int
//   "islocal"           bool, default true: a local coordinate; false: a world coordinate
//   "time"              seconds, default 1
//   "easetype"          "linear" (default), "easeOutBack", "easeInBack", "easeOutSine", ...
//   "delay"             seconds, default 0
//   "oncomplete"        name of an operation, sent as a message when the move completes
//   "oncompletetarget"  GameObject* that receives it; default the moved object
//   "oncompleteparams"  the Arg handed to the operation
using Hash = std::map<std::string, Arg>;

// A Hash read and checked.
struct HashMove {
  bool alongX = true;
  float to = 0;
  bool local = true;
  float seconds = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  std::string onComplete;
  GameObject* onCompleteTarget = nullptr;
  Arg onCompleteParams;

  // Logs one error line for each unknown key or value of the wrong type (the key is then
  // ignored); nullopt when not exactly one of "x" and "y" is given.
  static std::optional<HashMove> read(const Hash& hash);
};

}  // namespace eng

#!/bin/bash
# The include check on a small tree: one include of each arrow that may be, then each wrong one
# alone, which must fail the check naming its file and its include.
set -u
check="$1/cmake/CheckIncludes.cmake"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

plant() {  # plant FILE INCLUDE...: a fresh tree holding the right arrows and FILE with these includes
  rm -rf "$tree/src"
  mkdir -p "$tree/src"
  local right=(
    "main.cpp:ads/house/HouseAdNetwork.h"
    "stations/Grill.cpp:interaction/Item.h shell/SettingsButton.h services/Sfx.h platform/Engine.h"
    "presentation/Final.cpp:interaction/Item.h shell/Dialogs.h services/SceneNames.h"
    "shell/Menu.cpp:ads/AdsManager.h services/Sfx.h shell/Dialogs.h"
    "ads/AdsManager.cpp:ads/house/HouseAdNetwork.h services/ShowToast.h"
    "ads/house/HouseAdNetwork.cpp:services/Constants.h platform/ads/AdNetwork.h"
    "interaction/Item.cpp:services/Sfx.h"
    "platform/Engine.cpp:platform/ads/NoAdNetwork.h"
    "platform/runner/cli/Runner.cpp:platform/runner/harness/Monkey.h platform/runner/loop/GameLoop.h"
    "platform/runner/harness/Monkey.cpp:platform/runner/loop/GameLoop.h"
    "$@")
  for entry in "${right[@]}"; do
    local file=${entry%%:*}
    mkdir -p "$tree/src/$(dirname "$file")"
    for header in ${entry#*:}; do echo "#include \"$header\"" >> "$tree/src/$file"; done
  done
}

failed=0
plant
if ! out=$(cmake -DSOURCE_DIR="$tree/src" -P "$check" 2>&1); then
  echo "the check refused a tree whose arrows all point down:"; echo "$out"; failed=1
fi
wrong=(
  "interaction/Help.h:shell/MainMenuScene.h"
  "ads/Banner.cpp:shell/LoadingScene.h"
  "shell/SettingsButton.cpp:presentation/ScreenShotScript.h"
  "services/Sfx.cpp:shell/SettingsButton.h"
  "ads/house/HouseAdView.cpp:ads/AdsManager.h"
  "platform/Engine.h:ads/house/HouseAdNetwork.h"
  "platform/runner/Runner.cpp:services/SceneNames.h"
  "sandbox/SandboxScene.cpp:interaction/Item.h"
  "corner/Corner.cpp:services/Sfx.h"
  "platform/runner/loop/GameLoop.cpp:platform/runner/harness/ScriptRunner.h"
  "platform/runner/loop/WindowInput.cpp:platform/runner/cli/CommandLine.h"
  "platform/runner/harness/Monkey.cpp:platform/runner/cli/Runner.h"
)
for entry in "${wrong[@]}"; do
  file=${entry%%:*} header=${entry#*:}
  plant "$entry"
  if out=$(cmake -DSOURCE_DIR="$tree/src" -P "$check" 2>&1); then
    echo "the check let $file include $header"; failed=1
  elif ! tr -s ' \n' ' ' <<<"$out" | grep -qF "src/$file: #include \"$header\""; then
    echo "the check failed on $file including $header without naming them:"; echo "$out"; failed=1
  fi
done
exit $failed

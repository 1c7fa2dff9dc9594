#pragma once
#include "platform/scene/SceneName.h"

// The scenes that game code loads by name, each spelt once; `sizzle check` reports any without a
// file. Scenes that scene data names (next steps) are checked through their fields.
namespace SceneNames {
inline const eng::SceneName kMainMenu{"MainMenuScene"};
inline const eng::SceneName kSelection{"SelectionScene"};
inline const eng::SceneName kLoading{"LoadingScene"};
inline const eng::SceneName kHammer{"HammerScene"};
inline const eng::SceneName kSteakMarinating{"SteakMarinatingScene"};
inline const eng::SceneName kMinceMixing{"MinceMixingScene"};
inline const eng::SceneName kPattyMaking{"PattyMakingScene"};
inline const eng::SceneName kPattyGrill{"PattyGrillScene"};
inline const eng::SceneName kChickenBreastMarinating{"ChickenBreastMarinatingScene"};
inline const eng::SceneName kChickenLegMarinating{"ChickenLegMarinatingScene"};
inline const eng::SceneName kDressing{"DressingScene"};
inline const eng::SceneName kFinal{"FinalScene"};
inline const eng::SceneName kAdTest{"AdTestScene"};  // the ad test panel, for grown-ups trying the ads
}  // namespace SceneNames

#pragma once

// The scenes a child plays, in build order; the ad test panel and the sandboxes are the studio's.
inline constexpr const char* kChildScenes[] = {"SplashScene",
                                               "MainMenuScene",
                                               "SelectionScene",
                                               "LoadingScene",
                                               "HammerScene",
                                               "SteakMarinatingScene",
                                               "ChickenBreastMarinatingScene",
                                               "ChickenLegMarinatingScene",
                                               "MinceMixingScene",
                                               "PattyMakingScene",
                                               "SteakGrillScene",
                                               "ChickenBreastGrillScene",
                                               "ChickenLegGrillScene",
                                               "PattyGrillScene",
                                               "BurgerStackingScene",
                                               "SandwichStackingScene",
                                               "DressingScene",
                                               "FinalScene"};

#pragma once
#include "presentation/StackingScene.h"

// The sandwich's stacking scene: the base counts at (0, 34), a patty (the chicken) stands 15
// above the layer below, the top rises to a third of a new layer's height below its y and a top
// above 200 shows the blocker; bread n's top is "GameImages/Sandwich/SandwichDressingScene/Bread/
// Images/" n, the same picture as the slice below, and the stack travels as "Sandwich".
class SandwichDressingScene : public StackingScene {
  ENG_COMPONENT(SandwichDressingScene)
 public:
  SandwichDressingScene();
};

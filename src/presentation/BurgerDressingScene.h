#pragma once
#include "presentation/StackingScene.h"

// The burger's stacking scene: the base counts at (0, 54), a patty stands 30 above the layer
// below, the top rises to a quarter of a new layer's height below its y and a top above 230
// shows the blocker; bun n's top is "GameImages/Burger/BurgerDressingScene/Buns/Images/" n
// " Top", and the stack travels as "Burger".
class BurgerDressingScene : public StackingScene {
  ENG_COMPONENT(BurgerDressingScene)
 public:
  BurgerDressingScene();
};

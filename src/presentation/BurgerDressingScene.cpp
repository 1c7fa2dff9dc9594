/*
 * Gives the shared stacking scene the burger's measurements, picture paths and stack name; the
 * behaviour comes from the base class.
 */
#include "presentation/BurgerDressingScene.h"

#include "platform/object/TypeRegistration.h"

ENG_TYPE(BurgerDressingScene, StackingScene) {}

BurgerDressingScene::BurgerDressingScene()
    : StackingScene({.baseEntry = {0, 54},
                     .topPicture = "GameImages/Burger/BurgerDressingScene/Buns/Images/",
                     .topSuffix = " Top",
                     .heightDivisor = 4,
                     .blockerHeight = 230,
                     .pattyOffset = 30,
                     .stackName = "Burger"}) {}

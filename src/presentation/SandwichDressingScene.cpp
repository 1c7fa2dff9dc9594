/*
 * Hands StackingScene the sandwich's own measures, picture folder and stack name; it adds no
 * behaviour or registered fields, so the base class does all the work.
 */
#include "presentation/SandwichDressingScene.h"

#include "platform/object/TypeRegistration.h"

ENG_TYPE(SandwichDressingScene, StackingScene) {}

SandwichDressingScene::SandwichDressingScene()
    : StackingScene({.baseEntry = {0, 34},
                     .topPicture = "GameImages/Sandwich/SandwichDressingScene/Bread/Images/",
                     .topSuffix = "",
                     .heightDivisor = 3,
                     .blockerHeight = 200,
                     .pattyOffset = 15,
                     .stackName = "Sandwich"}) {}

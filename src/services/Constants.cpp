/*
 * Gives the two static values of the class their storage and defaults.
 */
#include "services/Constants.h"

std::string Constants::sceneToLoad;
bool Constants::showAdOnLoad = false;

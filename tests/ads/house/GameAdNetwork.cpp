#include "ads/house/HouseAdNetwork.h"
#include "support/EngineTest.h"

namespace {

// The game's tests play with the game's own ad network, as the game's main hands it to the engine.
const bool registered = (EngineTest::gameAdNetwork = HouseAdNetwork::create, true);

}  // namespace

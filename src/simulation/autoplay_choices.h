#pragma once

namespace Game {
class FactoryResource;
class FactoryResourceCollection;
class GameInfo;
}  // namespace Game

namespace Game::Simulation {

// What both autoplayers (through the model and through the screens) weigh when they choose.

// Coins one more level of the factory earns per cycle: its output at the boosted sell price,
// less what its ingredients would have sold for.
double NetValueOfLevel(const FactoryResource& factory, const FactoryResourceCollection& factories);

// The cheapest researched factory not built yet, or null.
FactoryResource* NextFactoryToBuild(GameInfo& info);

}  // namespace Game::Simulation

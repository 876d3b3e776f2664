#pragma once

#include <functional>

namespace Game {
class BoosterCollection;
class PurchaseProcessor;
class FactoryResourceCollection;
class GameCurrency;
class KnowledgeResourceCollection;
class ResearchResourceCollection;
}  // namespace Game

namespace Game::Purchasing {

// The parts of the game state the shop prices against and credits to, and the save. The game
// scene fills it from its game-state root, which sits a floor above the shop.
struct ShopGameState {
    GameCurrency* Currency = nullptr;
    FactoryResourceCollection* Factories = nullptr;
    KnowledgeResourceCollection* Knowledges = nullptr;
    ResearchResourceCollection* Researches = nullptr;
    BoosterCollection* Boosters = nullptr;
    // Writes the game to its save file.
    std::function<void()> SaveData;
    // Credits the real-money packs (the items only show them and say when one was bought);
    // told what each pack's rows show, so that is what a purchase pays.
    PurchaseProcessor* Processor = nullptr;
};

}  // namespace Game::Purchasing

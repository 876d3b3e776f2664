#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "core/state_tutorial.h"
#include "economy/prestige.h"
#include "economy/session.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_collection.h"
#include "rewards/daily_bonus_collection.h"
#include "rewards/daily_offer.h"
#include "rewards/free_daily_chest.h"

namespace Game::UI {

// The parts of the live game state the reward windows read and pay into, and the two things
// they ask of the game-state root (save now, write the next run). The game scene fills it
// from its game state; tests fill it from a small world of their own.
struct RewardGameState {
    GameCurrency& Currency;
    FactoryResourceCollection& Factories;
    KnowledgeResourceCollection& Knowledges;
    ResearchResourceCollection& Researches;
    BoosterCollection& Boosters;
    DailyBonusCollection& DailyBonus;
    Game::FreeDailyChest& FreeDailyChest;
    Game::DailyOffer& DailyOffer;
    Game::Session& Session;
    Game::StateTutorial& StateTutorial;
    Game::Prestige& Prestige;
    // The factories ever upgraded, from the saved analytics memory.
    const std::vector<int>& FirstUpgradedFactories;
    // Writes the save file now.
    std::function<void()> SaveData;
    // Writes the next run with the given prestige multiplier (the scene reloads afterwards).
    std::function<void(double)> UpgradePrestige;
    // The file time of the last save.
    std::function<std::int64_t()> DateSaved;
};

}  // namespace Game::UI

/*
 * Wires multipliers to the numbers they scale, all from the constructor. Boosters are sorted by
 * type first, then each factory's sell price gets the prestige multiplier and its knowledge bonus.
 */
#include "app/booster_distributor.h"

#include "app/game_info.h"
#include "research/research_speed.h"

namespace Game {

BoosterDistributor::BoosterDistributor(GameInfo& gameInfo, ResearchSpeed& researchSpeed) {
    for (TypedTemporaryBooster& booster : gameInfo.Boosters()) {
        if (booster.Type() == BoosterType::Coin) {
            for (FactoryResource& factory : gameInfo.Factories()) factory.SellPrice().BoosterGroup().Add(booster);
        } else if (booster.Type() == BoosterType::Research) {
            researchSpeed.BoosterGroup().Add(booster);
        }
    }
    for (FactoryResource& factory : gameInfo.Factories()) factory.SellPrice().BoosterGroup().Add(gameInfo.Prestige());
    for (FactoryResource& factory : gameInfo.Factories()) {
        // Knowledge is matched by factory id; a factory without an entry simply gets no such
        // multiplier.
        if (KnowledgeResource* knowledge = gameInfo.Knowledges().GetItem(factory.Id()))
            factory.SellPrice().BoosterGroup().Add(knowledge->KnowledgeResourceLevel().ProfitMultiplier());
    }
}

}  // namespace Game

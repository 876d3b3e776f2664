/*
 * Rates factories from the current game state without changing it: one function prices the gain of
 * a level, the other picks what to build.
 */
#include "simulation/autoplay_choices.h"

#include "app/game_info.h"
#include "production/factory_resource.h"
#include "production/factory_resource_collection.h"
#include "research/research_resource.h"
#include "research/research_resource_collection.h"

namespace Game::Simulation {

// Two units sold at 10, made from three ingredients worth 4 each, give 20 - 12 = 8. The result can
// be negative, and an ingredient missing from the collection costs nothing.
double NetValueOfLevel(const FactoryResource& factory, const FactoryResourceCollection& factories) {
    double value = factory.CountProduction() * factory.SellPrice().Value().ToDouble();
    for (const auto& line : factory.Recipe()) {
        if (const FactoryResource* ingredient = factories.GetItem(line.Resource().Config().Id()))
            value -= line.Count() * ingredient->SellPrice().Value().ToDouble();
    }
    return value;
}

FactoryResource* NextFactoryToBuild(GameInfo& info) {
    FactoryResource* next = nullptr;
    for (FactoryResource& factory : info.Factories()) {
        if (factory.Level() != 0) continue;
        const ResearchResource* research = info.Researches().GetItem(factory.Id());
        if (research == nullptr || !research->IsResearched()) continue;
        // The strict comparison keeps the earlier factory when prices are equal.
        if (next == nullptr || factory.PriceUpgrade().Value() < next->PriceUpgrade().Value()) next = &factory;
    }
    return next;
}

}  // namespace Game::Simulation

#pragma once

#include <vector>

#include "core/scientific_notation.h"
#include "persistence/records/factory_resource_saved_data.h"
#include "persistence/records/knowledge_saved_data.h"
#include "persistence/records/research_saved_data.h"
#include "production/catalogue_builder.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_collection.h"
#include "support/scripted_random.h"

namespace Game::Testing {

// Resource 1 (sells for 3, one unit a cycle) and resource 2 (sells for 10, two units a cycle),
// neither needing ingredients, and resource 3 that takes 100,000 research points, with the
// factory, knowledge and research state a test gives.
struct SmallEconomy {
    explicit SmallEconomy(std::vector<Data::FactoryResourceSavedData> factoryLevels = {},
                          std::vector<Data::KnowledgeResourceSavedData> knowledgeLevels = {},
                          int researchLevel = 1)
        : resources(CraftResourceCollectionSavedData{},
                    {Resource(1, 1, 10, 3), Resource(2, 2, 10, 10), Resource(3, 1, 10, 1, {}, 100000)}),
          factories(Data::FactoryResourceCollectionSavedData{std::move(factoryLevels)}, resources, random),
          knowledges(knowledgeLevels, resources),
          researches(Data::ResearchResourceCollectionSavedData{researchLevel, {}}, resources) {}

    ScriptedRandom random;
    CraftResourceCollection resources;
    FactoryResourceCollection factories;
    KnowledgeResourceCollection knowledges;
    ResearchResourceCollection researches;
};

}  // namespace Game::Testing

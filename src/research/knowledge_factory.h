#pragma once

#include "boosters/temporary_booster.h"
#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "production/factory_resource.h"
#include "research/knowledge_resource.h"

namespace Game {

// Pays the knowledge points of one resource: every completed production cycle of its factory
// adds the knowledge entry's Points to the wallet, doubled while the Knowledge booster runs.
// Lives as long as its factory; destroying it stops the payments.
class KnowledgeFactory {
public:
    static constexpr int BoosterMultiplier = 2;

    KnowledgeFactory(ICurrency<ScientificNotation>& knowledgePoints, FactoryResource& factory,
                     KnowledgeResource& knowledge, const TemporaryBooster& booster);
    KnowledgeFactory(const KnowledgeFactory&) = delete;
    KnowledgeFactory& operator=(const KnowledgeFactory&) = delete;

private:
    void AddKnowledgePoints();

    FactoryResource* _factory;
    KnowledgeResource* _knowledge;
    ICurrency<ScientificNotation>* _knowledgePoints;
    const TemporaryBooster* _booster;
    Subscription _productionCompleted;
};

}  // namespace Game

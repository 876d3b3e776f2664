#include "research/knowledge_factory.h"

namespace Game {

KnowledgeFactory::KnowledgeFactory(ICurrency<ScientificNotation>& knowledgePoints, FactoryResource& factory,
                                   KnowledgeResource& knowledge, const TemporaryBooster& booster)
    : _factory(&factory), _knowledge(&knowledge), _knowledgePoints(&knowledgePoints), _booster(&booster) {
    // The produced quantity the event carries does not matter: points depend on knowledge only.
    _productionCompleted = _factory->OnProductionCompleted.Subscribe([this](int) { AddKnowledgePoints(); });
}

void KnowledgeFactory::AddKnowledgePoints() {
    double points = _knowledge->Points();
    if (_booster->IsActive()) points *= BoosterMultiplier;
    // Also for zero points: observers of the wallet see every accrual.
    _knowledgePoints->Add(ScientificNotation(points));
}

}  // namespace Game

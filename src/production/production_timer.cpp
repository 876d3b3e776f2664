#include "production/production_timer.h"

namespace Game {

void ProductionTimer::Init(FactoryResourceCollection& factories) {
    _productionProgressCollection.reserve(_productionProgressCollection.size() + factories.Count());
    for (FactoryResource& factory : factories) _productionProgressCollection.push_back(&factory.ProductionProgress());
}

void ProductionTimer::Update(float deltaTime) {
    for (ProductionProgress* progress : _productionProgressCollection) progress->AddTime(deltaTime);
}

}  // namespace Game

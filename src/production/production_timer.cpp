#include "production/production_timer.h"

namespace Game {

ProductionTimer::~ProductionTimer() {
    for (ProductionProgress* progress : _productionProgressCollection)
        if (progress != nullptr) progress->Unbind();
}

void ProductionTimer::Init(FactoryResourceCollection& factories) {
    std::vector<ProductionProgress*> added;
    added.reserve(factories.Count());
    for (FactoryResource& factory : factories) {
        ProductionProgress& progress = factory.ProductionProgress();
        if (progress._timer != nullptr) {
            ProductionTimer* previous = progress._timer;
            const std::size_t index = progress._timerIndex;
            progress.Unbind();
            previous->Forget(index);
        }
        added.push_back(&progress);
    }
    // Growing the table moves the states: hand them back, grow, and bind everything again.
    for (ProductionProgress* progress : _productionProgressCollection)
        if (progress != nullptr) progress->Unbind();
    _productionProgressCollection.insert(_productionProgressCollection.end(), added.begin(), added.end());
    _states.assign(_productionProgressCollection.size(), ProductionProgressState{});
    for (std::size_t i = 0; i < _productionProgressCollection.size(); ++i)
        if (_productionProgressCollection[i] != nullptr)
            _productionProgressCollection[i]->Bind(*this, i, _states[i]);
}

void ProductionTimer::Advance(double seconds) {
    const auto deltaTime = static_cast<float>(seconds);
    if (!(deltaTime >= 0.0f)) return;
    // Handlers run from inside the loop may start or end other cycles (their states change in
    // place) or destroy factories (their entries are cleared); the table itself never moves.
    ProductionProgressState* const states = _states.data();
    ProductionProgress* const* const progresses = _productionProgressCollection.data();
    const std::size_t count = _states.size();
    for (std::size_t i = 0; i < count; ++i) {
        ProductionProgressState& state = states[i];
        if (!state.IsProduces) continue;
        state.CurrentTimeProduction += deltaTime;
        if (state.CurrentTimeProduction >= state.TimeProduction || state.Listeners != 0)
            progresses[i]->AfterAdvance();
    }
}

void ProductionTimer::Forget(std::size_t index) {
    _productionProgressCollection[index] = nullptr;
    _states[index] = ProductionProgressState{};
}

}  // namespace Game

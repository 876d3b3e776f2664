#include "production/production_timer.h"

#include <algorithm>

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

QuietSpan ProductionTimer::Quiet(double seconds) const {
    const auto deltaTime = static_cast<float>(seconds);
    if (!(deltaTime > 0.0f)) return QuietSpan::None();
    QuietSpan span;
    for (const ProductionProgressState& state : _states) {
        if (!state.IsProduces) continue;
        if (state.Listeners != 0) return QuietSpan::None();
        // The cycle's clock is a single-precision sum, which strays from the exact one by far
        // less than an advance over a cycle's few hundred advances: two advances short of the
        // exact end, no cycle ends yet.
        const double left = (static_cast<double>(state.TimeProduction) - state.CurrentTimeProduction) / deltaTime;
        if (!(left >= 3.0)) return QuietSpan::None();
        span.Advances = std::min(span.Advances, static_cast<std::int64_t>(std::min(left, 1e9)) - 2);
    }
    return span;
}

void ProductionTimer::AdvanceQuietly(double seconds, std::int64_t count) {
    const auto deltaTime = static_cast<float>(seconds);
    if (!(deltaTime >= 0.0f) || count <= 0) return;
    _running.clear();
    for (ProductionProgressState& state : _states)
        if (state.IsProduces) _running.push_back(&state.CurrentTimeProduction);
    // One addition per advance, in the order the advances would make them, so every cycle's
    // clock holds the very sum it would have after as many frames.
    for (std::int64_t i = 0; i < count; ++i)
        for (float* current : _running) *current += deltaTime;
}

void ProductionTimer::Forget(std::size_t index) {
    _productionProgressCollection[index] = nullptr;
    _states[index] = ProductionProgressState{};
}

}  // namespace Game

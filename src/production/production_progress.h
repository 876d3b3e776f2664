#pragma once

#include "core/event.h"
#include "platform/random.h"

namespace Game {

// The clock of one factory's running cycle.
class ProductionProgress {
public:
    static constexpr float DefaultTimeProduction = 5.0f;
    static constexpr float MinTimeProduction = 4.5f;
    static constexpr float MaxTimeProduction = 5.5f;

    explicit ProductionProgress(Platform::IRandom& random) : _random(&random) {}
    ProductionProgress(const ProductionProgress&) = delete;
    ProductionProgress& operator=(const ProductionProgress&) = delete;

    Event<> ProgressEnded;
    // The fraction of the current cycle done, 0 to 1.
    Event<float> ProgressChanged;

    bool IsProduces() const { return _isProduces; }
    float TimeProduction() const { return _timeProduction; }
    float CurrentTimeProduction() const { return _currentTimeProduction; }

    // Starts a cycle of a random length in [4.5, 5.5] seconds.
    void Start();
    // Advances a running cycle. Time past the end of a cycle is dropped, not carried into
    // the next one. Does nothing while no cycle runs, and ignores negative or NaN times.
    void AddTime(float value);

private:
    Platform::IRandom* _random;
    bool _isProduces = false;
    float _timeProduction = DefaultTimeProduction;
    float _currentTimeProduction = 0.0f;
};

}  // namespace Game

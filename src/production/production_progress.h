#pragma once

#include <cstddef>
#include <cstdint>

#include "base/event.h"
#include "platform/random.h"
#include "production/observed_event.h"

namespace Game {

class ProductionTimer;

// What a running cycle needs on every frame, kept small so the production timer can hold the
// states of all factories side by side.
struct ProductionProgressState {
    float CurrentTimeProduction = 0.0f;
    float TimeProduction = 5.0f;
    bool IsProduces = false;
    std::uint32_t Listeners = 0;  // handlers of ProgressChanged
};

// The clock of one factory's running cycle.
class ProductionProgress {
public:
    static constexpr float DefaultTimeProduction = 5.0f;
    static constexpr float MinTimeProduction = 4.5f;
    static constexpr float MaxTimeProduction = 5.5f;

    explicit ProductionProgress(Platform::IRandom& random);
    ProductionProgress(const ProductionProgress&) = delete;
    ProductionProgress& operator=(const ProductionProgress&) = delete;
    ~ProductionProgress();

private:
    // First, with the end event and the random source: what the end of a cycle reads.
    ProductionProgressState* _state = &_ownState;
    Platform::IRandom* _random;

public:
    Event<> ProgressEnded;
    // The fraction of the current cycle done, 0 to 1. Raised on every AddTime; only factories
    // on screen listen, so it costs nothing without listeners.
    ObservedEvent<float> ProgressChanged;

    bool IsProduces() const { return _state->IsProduces; }
    float TimeProduction() const { return _state->TimeProduction; }
    float CurrentTimeProduction() const { return _state->CurrentTimeProduction; }

    // Starts a cycle of a random length in [4.5, 5.5] seconds.
    void Start();
    // Advances a running cycle. Time past the end of a cycle is dropped, not carried into
    // the next one. Does nothing while no cycle runs, and ignores negative or NaN times.
    void AddTime(float value);

private:
    friend class ProductionTimer;

    // The rest of AddTime once the time has been added: the end of the cycle, then the news.
    void AfterAdvance();
    // The timer keeps the state in its own table; the progress works on it there until the
    // timer lets go (Unbind copies it back).
    void Bind(ProductionTimer& timer, std::size_t index, ProductionProgressState& state);
    void Unbind();

    ProductionProgressState _ownState;
    ProductionTimer* _timer = nullptr;
    std::size_t _timerIndex = 0;
};

}  // namespace Game

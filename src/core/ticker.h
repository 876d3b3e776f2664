#pragma once

#include <vector>

namespace Game {

// A model object whose time-driven work runs when the game's time moves on.
class ITickable {
public:
    virtual ~ITickable() = default;
    // `seconds` of play have passed (the frame time in the game, a larger step in a
    // simulated run). Work driven by the wall clock reads the clock instead.
    virtual void Advance(double seconds) = 0;
};

// The model's one clock: the game scope owns it, a host's frame (or a simulation's step)
// moves it, and it moves every tickable in the order they were added. The order is part of
// the rules: production first, so the coins of a finished cycle are there for everything
// after it. Nothing here knows about scenes or frames.
class Ticker {
public:
    // `tickable` must outlive the ticker or be the ticker's owner's member.
    void Add(ITickable& tickable) { _tickables.push_back(&tickable); }
    void Advance(double seconds) {
        for (ITickable* tickable : _tickables) tickable->Advance(seconds);
    }
    std::size_t Count() const { return _tickables.size(); }

private:
    std::vector<ITickable*> _tickables;
};

}  // namespace Game

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/clock.h"

namespace Game {

// How long a tickable may be moved on in one go without losing anything: while the next
// `Advances` advances of the asked seconds each, and while the clock reads no later than
// `Until`, it only counts time (no cycle ends, no countdown is due, nothing is told).
struct QuietSpan {
    static constexpr std::int64_t Unbounded = std::numeric_limits<std::int64_t>::max();

    std::int64_t Advances = Unbounded;
    DateTime Until = DateTime::max();

    // Quiet for as long as both are.
    QuietSpan& Meet(const QuietSpan& other) {
        Advances = std::min(Advances, other.Advances);
        Until = std::min(Until, other.Until);
        return *this;
    }
    static QuietSpan None() { return QuietSpan{0, DateTime::min()}; }
};

// A model object whose time-driven work runs when the game's time moves on.
class ITickable {
public:
    virtual ~ITickable() = default;
    // `seconds` of play have passed (the frame time in the game, a larger step in a
    // simulated run). Work driven by the wall clock reads the clock instead.
    virtual void Advance(double seconds) = 0;

    // How many of the next advances of `seconds` each only count time. Where nothing says
    // otherwise, every advance may act.
    virtual QuietSpan Quiet(double) const { return QuietSpan::None(); }
    // `count` advances of `seconds` each, leaving exactly what as many calls to Advance
    // would, for a count that Quiet allows. A simulated run moves the game this way past the
    // frames in which only time is counted, instead of calling each one.
    virtual void AdvanceQuietly(double seconds, std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) Advance(seconds);
    }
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
    // Quiet while every tickable is.
    QuietSpan Quiet(double seconds) const {
        QuietSpan span;
        for (const ITickable* tickable : _tickables) {
            span.Meet(tickable->Quiet(seconds));
            if (span.Advances == 0) break;
        }
        return span;
    }
    // Quiet advances leave nothing for one tickable to pass to the next, so each may take its
    // whole count in turn.
    void AdvanceQuietly(double seconds, std::int64_t count) {
        if (count <= 0) return;
        for (ITickable* tickable : _tickables) tickable->AdvanceQuietly(seconds, count);
    }
    std::size_t Count() const { return _tickables.size(); }

private:
    std::vector<ITickable*> _tickables;
};

}  // namespace Game

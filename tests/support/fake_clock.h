#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace Game::Testing {

// A clock that moves only when told to, in a fixed time zone (UTC+3 unless set), or in a zone
// with changes of its offset from given instants on (daylight saving, a flight).
class FakeClock final : public Game::Platform::IClock {
public:
    explicit FakeClock(DateTime now = Start(), std::chrono::seconds utcOffset = std::chrono::hours(3))
        : _now(now), _offset(utcOffset) {}

    // 2026-03-10 12:00:00 UTC: a weekday far from any daylight-saving change.
    static DateTime Start() { return DateTime(std::chrono::seconds(1773144000)); }

    DateTime Now() const override { return _now; }
    DateTime LocalDate(DateTime time) const override {
        const DateTime local = DateTime(std::chrono::floor<std::chrono::days>(time + UtcOffset(time)));
        // The midnight's own offset, which differs from `time`'s when the offset changed since.
        const DateTime guess = local - UtcOffset(time);
        return local - UtcOffset(guess);
    }
    std::chrono::seconds UtcOffset(DateTime time) const override {
        std::chrono::seconds offset = _offset;
        for (const auto& [from, to] : _changes)
            if (from <= time) offset = to;
        return offset;
    }
    double RealtimeSinceStartup() const override { return _realtime; }

    void Set(DateTime now) { _now = now; }
    void Advance(TimeSpan span) {
        _now += span;
        _realtime += std::chrono::duration<double>(span).count();
    }
    void SetUtcOffset(std::chrono::seconds offset) {
        _offset = offset;
        _changes.clear();
    }
    // From `from` on the offset is `offset` (changes are kept in the order of their instants).
    void ChangeUtcOffsetAt(DateTime from, std::chrono::seconds offset) {
        _changes.emplace_back(from, offset);
        std::sort(_changes.begin(), _changes.end());
    }
    // Moves only the wall clock, as a player setting the device's clock does; the time since
    // start-up runs on unchanged.
    void Jump(TimeSpan span) { _now += span; }

private:
    DateTime _now;
    std::chrono::seconds _offset;
    std::vector<std::pair<DateTime, std::chrono::seconds>> _changes;
    double _realtime = 0.0;
};

}  // namespace Game::Testing

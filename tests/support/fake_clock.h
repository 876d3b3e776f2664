#pragma once

#include <chrono>

#include "platform/clock.h"

namespace Game::Testing {

// A clock that moves only when told to, in a fixed time zone (UTC+3 unless set).
class FakeClock final : public Platform::IClock {
public:
    explicit FakeClock(DateTime now = Start(), std::chrono::seconds utcOffset = std::chrono::hours(3))
        : _now(now), _offset(utcOffset) {}

    // 2026-03-10 12:00:00 UTC: a weekday far from any daylight-saving change.
    static DateTime Start() { return DateTime(std::chrono::seconds(1773144000)); }

    DateTime Now() const override { return _now; }
    DateTime LocalDate(DateTime time) const override {
        const auto local = std::chrono::floor<std::chrono::days>(time + _offset);
        return DateTime(local) - _offset;
    }
    std::chrono::seconds UtcOffset(DateTime) const override { return _offset; }
    double RealtimeSinceStartup() const override { return _realtime; }

    void Set(DateTime now) { _now = now; }
    void Advance(TimeSpan span) {
        _now += span;
        _realtime += std::chrono::duration<double>(span).count();
    }
    void SetUtcOffset(std::chrono::seconds offset) { _offset = offset; }

private:
    DateTime _now;
    std::chrono::seconds _offset;
    double _realtime = 0.0;
};

}  // namespace Game::Testing

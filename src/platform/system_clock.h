#pragma once

#include "platform/clock.h"

namespace Game::Platform {

// The device clock in the machine's local time zone.
class SystemClock final : public IClock {
public:
    SystemClock();
    DateTime Now() const override;
    DateTime LocalDate(DateTime time) const override;
    std::chrono::seconds UtcOffset(DateTime time) const override;
    double RealtimeSinceStartup() const override;

private:
    double _started;
};

}  // namespace Game::Platform

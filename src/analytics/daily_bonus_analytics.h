#pragma once

#include "base/event.h"
#include "rewards/daily_bonus_collection.h"

namespace Game::Analytics {

// Reports each claimed daily-bonus day; the calendar's reset to day 0 is not a claim.
class DailyBonusAnalytics {
public:
    explicit DailyBonusAnalytics(DailyBonusCollection& dailyBonus);
    DailyBonusAnalytics(const DailyBonusAnalytics&) = delete;
    DailyBonusAnalytics& operator=(const DailyBonusAnalytics&) = delete;

private:
    Subscription _changed;
};

}  // namespace Game::Analytics

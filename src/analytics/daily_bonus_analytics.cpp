/*
 * Reports an event whenever the daily-bonus collection changes with days received, such as
 * Daily_Bonus_3 when the count is 3.
 */
#include "analytics/daily_bonus_analytics.h"

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"

namespace Game::Analytics {

DailyBonusAnalytics::DailyBonusAnalytics(DailyBonusCollection& dailyBonus)
    : _changed(dailyBonus.Changed.Subscribe([](DailyBonusCollection& bonus) {
          if (bonus.DaysReceived() != 0) AnalyticsService::Track(Events::DailyBonus(bonus.DaysReceived()));
      })) {}

}  // namespace Game::Analytics

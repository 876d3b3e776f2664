/*
 * Measures how long the game was closed, turns that span into a reward and runs the offer around
 * the window. Open works from the save time given at construction and either ends the offer at
 * once or hands the reward to the window, whose close event then ends it. The collaborators are
 * held by pointer, so they must outlive this object.
 */
#include "economy/offline_earnings.h"

#include <limits>

#include "economy/coin_profit_calculator.h"
#include "economy/knowledge_points_profit_calculator.h"

namespace Game {

namespace {
// File times count 100-nanosecond intervals.
constexpr double TicksPerSecond = 1e7;
}  // namespace

OfflineEarnings::OfflineEarnings(const Platform::IClock& clock, std::int64_t dateSaved,
                                 const FactoryResourceCollection& factories,
                                 const KnowledgeResourceCollection& knowledges,
                                 const ResearchResourceLevel& researchLevel, IOfflineEarningsWindow& window)
    : _clock(&clock),
      _dateSaved(dateSaved),
      _factories(&factories),
      _knowledges(&knowledges),
      _researchLevel(&researchLevel),
      _window(&window) {}

double OfflineEarnings::GetCountSeconds(std::int64_t dateSaved) const {
    // Counted in file-time ticks, so that no saved value, however odd, can overflow.
    std::int64_t ticks = 0;
    // On overflow the span is pinned to the end it ran past: a negative save time gives the
    // maximum, later capped to two hours, a positive one the minimum, which pays nothing.
    if (__builtin_sub_overflow(Platform::ToFileTime(_clock->Now()), dateSaved, &ticks))
        ticks = dateSaved < 0 ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
    const double seconds = static_cast<double>(ticks) / TicksPerSecond;
    // A negative span (the clock was set back past the save) is less than a minute too.
    if (!(seconds >= MinimumOfflineProgress)) return 0;
    if (seconds > MaxOfflineProgressSeconds) return MaxOfflineProgressSeconds;
    return seconds;
}

OfflineEarnings::RewardData OfflineEarnings::CalculateReward(std::int64_t dateSaved) const {
    RewardData reward;
    reward.TotalSeconds = GetCountSeconds(dateSaved);
    // The exact comparison holds because GetCountSeconds returns either a literal 0 or at least
    // 60.
    if (reward.TotalSeconds == 0) return reward;
    // Three hours away is capped to 7200 s, which gives 2880 effective seconds or 48 minutes.
    const double effectiveSeconds = reward.TotalSeconds * Multiplier;
    const double effectiveMinutes = effectiveSeconds / 60;
    reward.Coins = CoinProfitCalculator(*_factories).Calculate(effectiveMinutes);
    reward.KnowledgePoints = KnowledgePointsProfitCalculator(*_knowledges).Calculate(effectiveMinutes);
    reward.ResearchPoints = ScientificNotation(effectiveSeconds * _researchLevel->Value());
    return reward;
}

void OfflineEarnings::Open() {
    const RewardData reward = CalculateReward(_dateSaved);
    if (reward.TotalSeconds == 0) {
        Closed.Invoke();
        return;
    }
    // Subscribed before the window opens, so that a close raised during Open is not missed.
    _windowClosed = _window->WindowClosed().Subscribe([this] { OnWindowClosed(); });
    _window->Open(reward);
}

void OfflineEarnings::OnWindowClosed() {
    _windowClosed.Reset();
    Closed.Invoke();
}

}  // namespace Game

#include "economy/offline_earnings.h"

#include <algorithm>
#include <limits>

#include "economy/coin_profit_calculator.h"
#include "economy/knowledge_points_profit_calculator.h"

namespace Game {

namespace {
// File times count 100-nanosecond intervals.
constexpr double TicksPerSecond = 1e7;
}  // namespace

OfflineEarnings::OfflineEarnings(const Game::Platform::IClock& clock, const FactoryResourceCollection& factories,
                                 const KnowledgeResourceCollection& knowledges,
                                 const ResearchResourceLevel& researchLevel, PendingOfflineEarnings& pending,
                                 IOfflineEarningsWindow& window)
    : _clock(&clock),
      _factories(&factories),
      _knowledges(&knowledges),
      _researchLevel(&researchLevel),
      _pending(&pending),
      _window(&window) {}

bool OfflineEarnings::MeasureAbsence(std::int64_t dateSaved) {
    const RewardData stretch = CalculateReward(dateSaved);
    return stretch.TotalSeconds > 0 && _pending->Add(stretch);
}

double OfflineEarnings::GetCountSeconds(std::int64_t dateSaved) const {
    // Counted in file-time ticks, so that no saved value, however odd, can overflow.
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(Game::Platform::ToFileTime(_clock->Now()), dateSaved, &ticks))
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
    if (!_pending->HasOffer()) {
        Closed.Invoke();
        return;
    }
    _windowClosed = _window->WindowClosed().Subscribe([this] { OnWindowClosed(); });
    _window->Open(*_pending);
}

void OfflineEarnings::OnWindowClosed() {
    _windowClosed.Reset();
    Closed.Invoke();
}

PendingOfflineEarnings::PendingOfflineEarnings(const Data::OfflineEarningsSavedData& savedData) {
    // A saved offer is read as it was offered; what no offer can be (no time, or more than
    // the cap) is none, or the cap.
    if (!(savedData.Seconds > 0)) return;
    _reward.TotalSeconds = std::min(savedData.Seconds, OfflineEarnings::MaxOfflineProgressSeconds);
    _reward.Coins = savedData.Coins.ToScn();
    _reward.ResearchPoints = savedData.ResearchPoints.ToScn();
    _reward.KnowledgePoints = savedData.KnowledgePoints.ToScn();
}

bool PendingOfflineEarnings::Add(const OfflineEarnings::RewardData& stretch) {
    const double room = _reward.MaxSeconds - _reward.TotalSeconds;
    const double seconds = std::min(stretch.TotalSeconds, room);
    if (!(seconds > 0)) return false;
    // The amounts grow in proportion to the time they were earned in, so only the share of
    // the stretch that fits under the cap is added.
    const double share = seconds / stretch.TotalSeconds;
    auto part = [share](const ScientificNotation& amount) {
        return share == 1.0 ? amount : amount * share;
    };
    _reward.TotalSeconds += seconds;
    _reward.Coins = _reward.Coins + part(stretch.Coins);
    _reward.ResearchPoints = _reward.ResearchPoints + part(stretch.ResearchPoints);
    _reward.KnowledgePoints = _reward.KnowledgePoints + part(stretch.KnowledgePoints);
    Changed.Invoke();
    return true;
}

OfflineEarnings::RewardData PendingOfflineEarnings::Take() {
    const OfflineEarnings::RewardData taken = _reward;
    _reward = OfflineEarnings::RewardData{};
    Changed.Invoke();
    return taken;
}

Data::OfflineEarningsSavedData PendingOfflineEarnings::GetData() const {
    if (!HasOffer()) return {};
    return {_reward.TotalSeconds, Data::ScientificNotationData(_reward.Coins),
            Data::ScientificNotationData(_reward.ResearchPoints), Data::ScientificNotationData(_reward.KnowledgePoints)};
}

}  // namespace Game

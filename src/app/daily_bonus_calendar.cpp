/*
 * Runs the claim cycle of the daily bonus on top of the saved count of days received. An Init
 * overload must come first, as it sets the game state, clock, days and reward calculator; until
 * then no day is on offer and nothing can be claimed. A claim pays, is recorded in the saved
 * collection and wraps the count after the last day.
 */
#include "app/daily_bonus_calendar.h"

#include "app/daily_bonus_configs.h"
#include "app/game_info.h"

namespace Game {

void DailyBonusCalendar::Init(GameInfo& gameInfo, const Platform::IAssets& assets, const Game::Platform::IClock& clock) {
    Init(gameInfo, LoadDailyBonusConfigs(assets), clock);
    ResetWhenPastTheEnd();
}

void DailyBonusCalendar::Init(GameInfo& gameInfo, std::vector<DailyBonusConfig> days, const Game::Platform::IClock& clock) {
    _gameInfo = &gameInfo;
    _clock = &clock;
    _dailyBonusRewardCalculator = std::make_unique<DailyBonusRewardCalculator>(
        gameInfo.Currency(), gameInfo.Factories(), gameInfo.Knowledges(), gameInfo.Researches(), gameInfo.Boosters());
    _configs = std::move(days);
}

void DailyBonusCalendar::ResetWhenPastTheEnd() {
    DailyBonusCollection& dailyBonus = _gameInfo->DailyBonus();
    // With 7 days, a count of 7 would ask for day 8, which does not exist.
    if (dailyBonus.DaysReceived() >= static_cast<int>(_configs.size()))
        dailyBonus.ResetDays();
}

const DailyBonusConfig* DailyBonusCalendar::DayOnOffer() const {
    if (_gameInfo == nullptr) return nullptr;
    const int day = _gameInfo->DailyBonus().DaysReceived() + 1;
    // The days are 1..N in order, so day d is at index d - 1.
    if (day < 1 || day > static_cast<int>(_configs.size())) return nullptr;
    return &_configs[static_cast<std::size_t>(day - 1)];
}

bool DailyBonusCalendar::CanClaim() const {
    return _gameInfo != nullptr && _clock->Now() > _gameInfo->DailyBonus().DateNextReceive();
}

std::vector<ExtendedRewardData<RewardObject>> DailyBonusCalendar::ReceiveReward() {
    const DailyBonusConfig* day = DayOnOffer();
    if (!CanClaim() || day == nullptr) return {};
    auto paid = _dailyBonusRewardCalculator->IssueReward(day->RewardDataCollection);
    _gameInfo->DailyBonus().OnBonusReceived();
    // Must follow the recording, because it reads the updated count.
    ResetWhenPastTheEnd();
    return paid;
}

}  // namespace Game

#include "simulation/auto_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "simulation/autoplay_choices.h"
#include "app/daily_bonus_calendar.h"
#include "app/game_scope.h"
#include "app/headless_offline_earnings_window.h"
#include "core/buy.h"
#include "production/factory_sale.h"
#include "economy/coin_profit_calculator.h"
#include "platform/services.h"
#include "production/consumption_resource.h"
#include "research/researching_resource.h"
#include "screens/rewards/offline_earnings_window.h"

namespace Game::Simulation {

GameInfo& AutoPlayer::Info() const { return _game->Scope().Info(); }

void AutoPlayer::Advance(float deltaTime) {
    if (_resetRequested) return;
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) return;
    _playSeconds += deltaTime;
    _sinceDecision += deltaTime;
    if (!_started) {
        _started = true;
        TakeOfflineEarnings();
    }
    if (_sinceDecision < DecisionInterval) return;
    _sinceDecision = 0.0f;
    // With screens the start-up offers open one after another, so the window is looked at
    // at every decision.
    if (_game->OfflineEarningsOnScreen() != nullptr) TakeOfflineEarnings();
    Decide();
}

std::int64_t AutoPlayer::QuietAdvances(float deltaTime) const {
    if (_resetRequested) return std::numeric_limits<std::int64_t>::max();
    if (!_started || !(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return 0;
    // The wait is a single-precision sum that strays by far less than an advance over one
    // decision's advances: two short of the exact count, no decision is due yet.
    const double left = (static_cast<double>(DecisionInterval) - _sinceDecision) / deltaTime;
    return left >= 3.0 ? static_cast<std::int64_t>(std::min(left, 1e9)) - 2 : 0;
}

void AutoPlayer::AdvanceQuietly(float deltaTime, std::int64_t count) {
    if (_resetRequested || !std::isfinite(deltaTime) || deltaTime < 0.0f) return;
    for (std::int64_t i = 0; i < count; ++i) {
        _playSeconds += deltaTime;
        _sinceDecision += deltaTime;
    }
}

void AutoPlayer::Decide() {
    const int open = OpenFactories();
    if (open != _lastOpenCount) {
        _lastOpenCount = open;
        _lastOpenedAt = _playSeconds;
    }
    if (TryPrestige()) return;
    SellSurplus();
    ClaimDailyBonus();
    BuildFactories();
    BuyResearchLevels();
    BuyMerchants();
    BuyAutoBuilding();
    UpgradeFactories();
    BuyKnowledge();
}

const ConsumptionResource* AutoPlayer::ConsumptionOf(int id) const {
    for (const auto& consumption : _game->Scope().ConsumptionResources())
        if (consumption->Id() == id) return consumption.get();
    return nullptr;
}

int AutoPlayer::OpenFactories() const {
    int open = 0;
    for (const FactoryResource& factory : Info().Factories())
        if (factory.Level() > 0) ++open;
    return open;
}

FactoryResource* AutoPlayer::NextFactory() const { return NextFactoryToBuild(Info()); }

// The start-up offer of the time away, taken with the window's ordinary close.
void AutoPlayer::TakeOfflineEarnings() {
    if (UI::OfflineEarningsWindow* window = _game->OfflineEarningsOnScreen()) {
        // The start-up offers come one after another; the autoplayer buys no offer, so an
        // offer window before the offline earnings is closed, and the earnings are taken
        // with the window's take button.
        _game->CloseOfferWindows();
        if (window->Offer() == nullptr) return;
        window->Take();
        ++_counts.OfflineEarnings;
        return;
    }
    _game->OfflineEarnings().Open();
    if (_game->OfflineEarningsWindow().Offer() == nullptr) return;
    _game->OfflineEarningsWindow().Close();
    ++_counts.OfflineEarnings;
}

// The daily-bonus window's claim button, pressed as soon as the waiting period is over.
void AutoPlayer::ClaimDailyBonus() {
    DailyBonusCalendar& calendar = _game->DailyBonus();
    if (!calendar.CanClaim() || calendar.DayOnOffer() == nullptr) return;
    calendar.ReceiveReward();
    ++_counts.DailyBonusClaims;
}

// The warehouse's sale: units in stock at the resource's boosted sell price. Only what the
// built consumers will not need in the next few cycles is sold.
void AutoPlayer::SellSurplus() {
    GameInfo& info = Info();
    for (FactoryResource& factory : info.Factories()) {
        if (factory.Level() == 0) continue;
        const ConsumptionResource* consumption = ConsumptionOf(factory.Id());
        const long long reserve = consumption == nullptr ? 0LL : 1LL * ReserveCycles * consumption->Consumption();
        const long long surplus = factory.Resource().Value() - reserve;
        if (surplus <= 0) continue;
        if (TrySell(factory, static_cast<int>(surplus), info.Currency().Coins())) ++_counts.Sales;
    }
}

void AutoPlayer::BuildFactories() {
    auto& coins = Info().Currency().Coins();
    _savingForFactory = false;
    while (FactoryResource* next = NextFactory()) {
        const ScientificNotation price = next->PriceUpgrade().Value();
        if (!TryBuy(coins, price, *next)) {
            const CoinProfitCalculator income(Info().Factories());
            _savingForFactory = price <= income.Calculate(SaveForFactoryMinutes);
            return;
        }
        ++_counts.FactoriesBuilt;
    }
}

// Research levels while research is what holds the run back.
void AutoPlayer::BuyResearchLevels() {
    GameInfo& info = Info();
    const ResearchResource* active = _game->Scope().Researching().ActiveResource();
    if (active == nullptr || active->IsResearched()) return;
    ResearchResourceLevel& level = info.Researches().ResearchLevel();
    auto& coins = info.Currency().Coins();
    for (int bought = 0; bought < 10; ++bought) {
        const double remaining = (active->TargetPoints().Value() - active->CurrentPoints()).ToDouble();
        const double speed = std::max(static_cast<double>(_game->Scope().ResearchSpeed().Value()), 1e-9);
        if (remaining / speed < 120.0) return;
        const ScientificNotation price = level.PriceUpgrade();
        const double share = _savingForFactory ? 0.05 : 0.3;
        if (price.ToDouble() > coins.Value().ToDouble() * share || !TryBuy(coins, price, level)) return;
        ++_counts.ResearchLevels;
    }
}

// A merchant for every resource whose factory makes more than its consumers and merchants take.
void AutoPlayer::BuyMerchants() {
    if (_savingForFactory) return;
    GameInfo& info = Info();
    auto& coins = info.Currency().Coins();
    for (FactoryResource& factory : info.Factories()) {
        if (factory.Level() == 0) continue;
        AutoTradeResource* autoTrade = info.AutoTrade().GetItem(factory.Id());
        const ConsumptionResource* consumption = ConsumptionOf(factory.Id());
        if (autoTrade == nullptr || consumption == nullptr) continue;
        const long long surplus = 1LL * factory.CountProduction() * factory.Level() - consumption->Consumption() -
                                  autoTrade->ActiveMerchants();
        if (surplus <= 0) continue;
        const ScientificNotation price = autoTrade->UpgradePrice();
        if (price.ToDouble() > coins.Value().ToDouble() * 0.1 || !TryBuy(coins, price, *autoTrade)) continue;
        while (autoTrade->ActiveMerchants() < autoTrade->Level()) autoTrade->AddActiveMerchants();
        ++_counts.Merchants;
    }
}

// Cheap auto-building levels, each with the target moved up to the new limit.
void AutoPlayer::BuyAutoBuilding() {
    if (_savingForFactory) return;
    GameInfo& info = Info();
    auto& coins = info.Currency().Coins();
    if (!info.AutoBuilding().AutoBuildingActivity().IsActive()) info.AutoBuilding().AutoBuildingActivity().SetActive(true);
    for (FactoryResource& factory : info.Factories()) {
        if (factory.Level() == 0) continue;
        AutoBuilding* autoBuilding = info.AutoBuilding().GetItem(factory.Id());
        if (autoBuilding == nullptr) continue;
        const ScientificNotation price = autoBuilding->UpgradePrice();
        if (price.ToDouble() <= coins.Value().ToDouble() * 0.05 && TryBuy(coins, price, *autoBuilding))
            ++_counts.AutoBuildingLevels;
        while (autoBuilding->TargetLevel() < autoBuilding->Level()) autoBuilding->AddTargetLevel();
    }
}

// Factory levels, best return per coin first. A factory waiting for its ingredients gains
// nothing from a level; the ingredients it waits for gain twice as much.
void AutoPlayer::UpgradeFactories() {
    if (_savingForFactory) return;
    GameInfo& info = Info();
    auto& coins = info.Currency().Coins();
    for (int bought = 0; bought < 50; ++bought) {
        // The ingredients waited for: a few ids, looked through rather than kept in a tree,
        // as this runs up to fifty times a decision.
        std::vector<int> wanted;
        for (const FactoryResource& factory : info.Factories())
            if (factory.Level() > 0 && !factory.IsEnougntResources())
                for (const auto& line : factory.Recipe()) wanted.push_back(line.Resource().Config().Id());
        FactoryResource* best = nullptr;
        double bestScore = 0.0;
        for (FactoryResource& factory : info.Factories()) {
            if (factory.Level() == 0 || !factory.IsEnougntResources() || factory.IsMaxLevel()) continue;
            double value = NetValueOfLevel(factory, info.Factories());
            const ConsumptionResource* consumption = ConsumptionOf(factory.Id());
            const bool inDeficit = consumption != nullptr &&
                                   consumption->Consumption() > factory.CountProduction() * factory.Level();
            if (std::find(wanted.begin(), wanted.end(), factory.Id()) != wanted.end() || inDeficit) value = std::max(value, 1.0) * 2.0;
            const double score = value / std::max(factory.PriceUpgrade().Value().ToDouble(), 1e-9);
            if (score > bestScore) {
                bestScore = score;
                best = &factory;
            }
        }
        if (best == nullptr) return;
        const ScientificNotation price = best->PriceUpgrade().Value();
        if (!TryBuy(coins, price, *best)) return;
        ++_counts.FactoryLevels;
    }
}

// Knowledge points go to whichever is cheaper: a knowledge level of a built factory (more
// points per cycle) or a bonus level of the factory that earns most (a higher sell price).
void AutoPlayer::BuyKnowledge() {
    GameInfo& info = Info();
    auto& points = info.Currency().KnowledgePoints();
    for (int bought = 0; bought < 20; ++bought) {
        KnowledgeResource* cheapest = nullptr;
        KnowledgeResource* richest = nullptr;
        double richestIncome = -1.0;
        for (FactoryResource& factory : info.Factories()) {
            if (factory.Level() == 0) continue;
            KnowledgeResource* knowledge = info.Knowledges().GetItem(factory.Id());
            if (knowledge == nullptr) continue;
            if (!knowledge->IsMaxLevel() &&
                (cheapest == nullptr || knowledge->Price().Value() < cheapest->Price().Value()))
                cheapest = knowledge;
            const double income =
                factory.Level() * factory.CountProduction() * factory.SellPrice().Value().ToDouble();
            if (income > richestIncome) {
                richestIncome = income;
                richest = knowledge;
            }
        }
        if (cheapest == nullptr) return;
        auto& bonus = richest->KnowledgeResourceLevel();
        if (!bonus.IsMaxLevel() && bonus.Price().Value() < cheapest->Price().Value()) {
            if (!TryBuy(points, bonus.Price().Value(), bonus)) return;
            ++_counts.BonusLevels;
        } else {
            if (!TryBuy(points, cheapest->Price().Value(), *cheapest)) return;
            ++_counts.KnowledgeLevels;
        }
    }
}

// The prestige window's plain conversion: multiplier × (1 + earned), written as a new run,
// then the scene reload that rebuilds everything from it.
bool AutoPlayer::TryPrestige() {
    GameInfo& info = Info();
    const double earned = _game->Scope().EarnedPrestige().Value();
    if (earned < MinimumEarnedPrestige) return false;
    if (_playSeconds - _lastOpenedAt < StallSeconds) return false;
    const double prestige = info.Prestige().Value();
    info.UpgradePrestige((earned + 1.0) * prestige);
    _resetRequested = true;
    _game->Reload();
    return true;
}

}  // namespace Game::Simulation

/*
 * Turns the state of a game scene into lines of text. StatusReporter::Poll remembers the scene it
 * last saw, a copy of the offline reward and the time the next status is due. From these it
 * decides when to add a welcome-back line and when a status line, with the welcome first if both
 * fall in one poll.
 */
#include "app/status_line.h"

#include <fmt/format.h>

#include "app/game_scene.h"
#include "economy/coin_profit_calculator.h"
#include "localization/live/localization.h"
#include "localization/live/time_converter.h"
#include "research/research_resource_selector.h"
#include "research/research_speed.h"

namespace Game {

namespace {

// Hours and minutes with the seconds dropped: 3725 s is 62 whole minutes and prints as 1:02.
std::string Clock(double seconds) {
    const auto minutes = static_cast<long long>(seconds / 60.0);
    return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

// "wood 2m : 05s" for the resource under research, or "nothing".
std::string Research(const GameScene& scene) {
    const ResearchResource* active = scene.Selector().ActiveResource();
    if (active == nullptr || active->IsResearched()) return "nothing to research";
    const ScientificNotation left = active->TargetPoints().Value() - active->CurrentPoints();
    const double speed = scene.Scope().ResearchSpeed().Value();
    // This name stays when no localization instance exists or no configuration has the id.
    std::string name = "resource " + std::to_string(active->Id());
    for (const auto& config : scene.Scope().Configs())
        if (config.Id() == active->Id())
            if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
                name = localization->GetValue(config.Name());
    // Written as a negation so that a NaN speed is caught along with zero, keeping both out of the
    // division below.
    if (!(speed > 0.0)) return "researching " + name;
    const ScientificNotation seconds = left / ScientificNotation(speed);
    // A number whose Order is above 8 becomes 1e9 without being converted, which keeps the later
    // cast within an int's 2147483647.
    const double value = seconds.Order() > 8 ? 1e9 : seconds.ToDouble();
    return fmt::format("researching {} ({} left)", name,
                       QuelLibrary::LocalizationSpace::TimeConverter().GetStringTime(static_cast<int>(std::min(value, 2.0e9))));
}

}  // namespace

std::string StatusLine(const GameScene& scene, double playedSeconds) {
    GameInfo& info = scene.Info();
    int open = 0;
    for (const FactoryResource& factory : info.Factories())
        if (factory.Level() > 0) ++open;
    const ScientificNotation perMinute = CoinProfitCalculator(info.Factories()).Calculate(1.0);
    return fmt::format("[{}] coins {} (+{}/min) | {} | factories {}/{} | knowledge {} | gems {} | "
                       "research level {} | prestige x{:.2f} (+{:.3f} earned)",
                       Clock(playedSeconds), info.Currency().Coins().Value().ToString(), perMinute.ToString(),
                       Research(scene), open, info.Factories().Count(),
                       info.Currency().KnowledgePoints().Value().ToString(), info.Currency().Gems().Value(),
                       info.Researches().ResearchLevel().Value(), info.Prestige().Value(),
                       scene.Scope().EarnedPrestige().Value());
}

// Time away is cut to 2.0e9 seconds to fit an int. The multiplier is a fraction printed as a
// percentage, so 0.25 would read 25%.
std::string WelcomeBackLine(const OfflineEarnings::RewardData& reward) {
    const QuelLibrary::LocalizationSpace::TimeConverter time;
    return fmt::format("Welcome back! You were away {} (paid up to {}, at {:.0f}% of the income): "
                       "+{} coins, +{} research points, +{} knowledge points",
                       time.GetStringTime(static_cast<int>(std::min(reward.TotalSeconds, 2.0e9))),
                       time.GetStringTime(static_cast<int>(reward.MaxSeconds)), OfflineEarnings::Multiplier * 100.0,
                       reward.Coins.ToString(), reward.ResearchPoints.ToString(), reward.KnowledgePoints.ToString());
}

std::vector<std::string> StatusReporter::Poll(const GameScene& scene, double playedSeconds) {
    std::vector<std::string> lines;
    if (&scene != _scene) {
        // A new scene (the start, or the reload after a prestige reset) offers its own earnings.
        _scene = &scene;
        // Without this, a reward copied from the previous scene would be announced as soon as the
        // new scene had no offer.
        _offered.reset();
    }
    const OfflineEarnings::RewardData* offer = scene.OfflineEarningsWindow().Offer();
    // The copy is refreshed on each poll while the offer stands. The welcome line is due on the
    // first poll without one, when the window no longer has a reward to read.
    if (offer != nullptr) _offered = *offer;
    else if (_offered) {
        lines.push_back(WelcomeBackLine(*_offered));
        _offered.reset();
    }
    // A late poll adds one status line, not one per missed interval, and the due time then moves
    // past the present in whole intervals. With an interval of 60 and 60 due, a poll at 185 prints
    // once and leaves 240 due. The interval must be above zero for that loop to end.
    if (playedSeconds >= _next) {
        lines.push_back(StatusLine(scene, playedSeconds));
        while (_next <= playedSeconds) _next += IntervalSeconds;
    }
    return lines;
}

}  // namespace Game

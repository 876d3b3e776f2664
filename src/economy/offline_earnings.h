#pragma once

#include <cstdint>

#include "base/event.h"
#include "core/scientific_notation.h"
#include "platform/clock.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_level.h"
#include "rewards/offer_maker.h"

namespace Game {

class IOfflineEarningsWindow;

// Pays for the time the game was closed: at start-up it measures the time since the last
// save, caps it at two hours and offers 40 % of that time's income in coins, knowledge points
// and research points through the offline-earnings window.
class OfflineEarnings final : public IOfferMaker {
public:
    static constexpr double MinimumOfflineProgress = 60;
    static constexpr double MaxOfflineProgressSeconds = 7200;
    static constexpr double Multiplier = 0.4;

    struct RewardData {
        double TotalSeconds = 0;
        double MaxSeconds = MaxOfflineProgressSeconds;
        ScientificNotation Coins;
        ScientificNotation ResearchPoints;
        ScientificNotation KnowledgePoints;
    };

    // `dateSaved` is the file time of the last save (a new game's creation time).
    OfflineEarnings(const Platform::IClock& clock, std::int64_t dateSaved,
                    const FactoryResourceCollection& factories, const KnowledgeResourceCollection& knowledges,
                    const ResearchResourceLevel& researchLevel, IOfflineEarningsWindow& window);
    OfflineEarnings(const OfflineEarnings&) = delete;
    OfflineEarnings& operator=(const OfflineEarnings&) = delete;

    bool TryMakeOffer() override { return true; }
    // Opens the window with the reward and raises Closed once it has closed; with nothing to
    // pay (under a minute away, or a clock set back) it raises Closed at once.
    void Open() override;

    // Seconds from `dateSaved` to now: 0 below a minute (a save in the future included),
    // at most two hours.
    double GetCountSeconds(std::int64_t dateSaved) const;
    // What being away since `dateSaved` is worth now; TotalSeconds 0 means nothing.
    RewardData CalculateReward(std::int64_t dateSaved) const;

private:
    void OnWindowClosed();

    const Platform::IClock* _clock;
    std::int64_t _dateSaved;
    const FactoryResourceCollection* _factories;
    const KnowledgeResourceCollection* _knowledges;
    const ResearchResourceLevel* _researchLevel;
    IOfflineEarningsWindow* _window;
    Subscription _windowClosed;
};

// The window that offers the offline reward (and lets the player double or triple it).
class IOfflineEarningsWindow {
public:
    virtual ~IOfflineEarningsWindow() = default;
    // Raised once the window has fully closed; that ends the offer. (The offer needs only this
    // of the window, so the model does not depend on how windows animate.)
    virtual Event<>& WindowClosed() = 0;
    // Shows the reward and opens the window animation.
    virtual void Open(const OfflineEarnings::RewardData& rewardData) = 0;
};

}  // namespace Game

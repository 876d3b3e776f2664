#pragma once

#include <cstdint>

#include "base/event.h"
#include "core/offer_maker.h"
#include "core/scientific_notation.h"
#include "persistence/records/offline_earnings_saved_data.h"
#include "platform/clock.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_level.h"

namespace Game {

class IOfflineEarningsWindow;
class PendingOfflineEarnings;

// Pays for the time the game was away (closed, or suspended): each stretch away is measured
// once, from the save that began it to the moment the game is back, capped at two hours, and
// 40 % of that time's income in coins, knowledge points and research points joins the one
// pending offer, which the offline-earnings window shows until it is taken. Measuring when
// the game is back (not when the window opens) and keeping one offer is what keeps a stretch
// from being paid twice: a window that waits behind other offers, or pauses while one waits,
// add nothing twice.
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

    OfflineEarnings(const Game::Platform::IClock& clock, const FactoryResourceCollection& factories,
                    const KnowledgeResourceCollection& knowledges, const ResearchResourceLevel& researchLevel,
                    PendingOfflineEarnings& pending, IOfflineEarningsWindow& window);
    OfflineEarnings(const OfflineEarnings&) = delete;
    OfflineEarnings& operator=(const OfflineEarnings&) = delete;

    // The game is back from a stretch away that began with the save of `dateSaved` (a file
    // time): what it earned joins the pending offer. False when it earned nothing (under a
    // minute, a clock set back, or the pending offer is at the cap already).
    bool MeasureAbsence(std::int64_t dateSaved);

    bool TryMakeOffer() override { return true; }
    // Opens the window with the pending offer and raises Closed once it has closed; with
    // nothing pending it raises Closed at once.
    void Open() override;
    // The window the offer opens from now on (the screens' window takes the headless one's place).
    void SetWindow(IOfflineEarningsWindow& window) { _window = &window; }
    PendingOfflineEarnings& Pending() const { return *_pending; }

    // Seconds from `dateSaved` to now: 0 below a minute (a save in the future included),
    // at most two hours.
    double GetCountSeconds(std::int64_t dateSaved) const;
    // What being away since `dateSaved` is worth now; TotalSeconds 0 means nothing.
    RewardData CalculateReward(std::int64_t dateSaved) const;

private:
    void OnWindowClosed();

    const Game::Platform::IClock* _clock;
    const FactoryResourceCollection* _factories;
    const KnowledgeResourceCollection* _knowledges;
    const ResearchResourceLevel* _researchLevel;
    PendingOfflineEarnings* _pending;
    IOfflineEarningsWindow* _window;
    Subscription _windowClosed;
};

// The one offline reward on offer, from the moment the game is back until the player takes it.
// It is part of the saved game, so a game closed while the window (or the ad that doubles it)
// is shown offers it again at the next start. Stretches away add up, to two hours in all.
class PendingOfflineEarnings {
public:
    explicit PendingOfflineEarnings(const Data::OfflineEarningsSavedData& savedData = {});
    PendingOfflineEarnings(const PendingOfflineEarnings&) = delete;
    PendingOfflineEarnings& operator=(const PendingOfflineEarnings&) = delete;

    // Raised after the offer grew or was taken.
    Event<> Changed;

    bool HasOffer() const { return _reward.TotalSeconds > 0; }
    const OfflineEarnings::RewardData& Reward() const { return _reward; }
    // Adds a measured stretch: its seconds up to the cap, and its amounts in proportion to
    // the seconds taken. False when nothing was added.
    bool Add(const OfflineEarnings::RewardData& stretch);
    // Hands the offer out and leaves nothing pending.
    OfflineEarnings::RewardData Take();

    Data::OfflineEarningsSavedData GetData() const;

private:
    OfflineEarnings::RewardData _reward;
};

// The window that offers the offline reward (and lets the player double or triple it).
class IOfflineEarningsWindow {
public:
    virtual ~IOfflineEarningsWindow() = default;
    // Raised once the window has fully closed; that ends the offer. (The offer needs only this
    // of the window, so the model does not depend on how windows animate.)
    virtual Event<>& WindowClosed() = 0;
    // Shows the pending offer (following it while it grows) and opens the window animation.
    virtual void Open(PendingOfflineEarnings& offer) = 0;
};

}  // namespace Game

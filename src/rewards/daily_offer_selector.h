#pragma once

#include <vector>

#include "economy/session.h"
#include "platform/random.h"
#include "rewards/daily_offer.h"
#include "rewards/offer.h"

namespace Game {

// Picks today's daily-offer pack from the ladder: moves the step down after too many
// pop-ups without a purchase (never below step 1), falls back to the last step when the
// saved step has no config, and draws a pack of the step.
class DailyOfferSelector {
public:
    // Selects at once. `configs` must not be empty and every step must have offers (the
    // loader guarantees both).
    DailyOfferSelector(const Session& session, DailyOffer& dailyOffer, std::vector<DailyOffersConfig> configs,
                       Platform::IRandom& random);

    // At creation and at each day change.
    void SelectOffer();
    const OfferData& GetOffer() const { return *_offerData; }

private:
    const DailyOffersConfig& CheckStep();
    const DailyOffersConfig* FindStep(int step) const;

    const Session* _session;
    DailyOffer* _dailyOffer;
    std::vector<DailyOffersConfig> _configs;
    Platform::IRandom* _random;
    const OfferData* _offerData = nullptr;
};

}  // namespace Game

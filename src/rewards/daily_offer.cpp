/*
 * Keeps the daily offer's state, which the selector reads and adjusts when it picks a pack. The
 * step and its impressions carry over from day to day, while the flags and the drawn pack belong
 * to one day. Returning the pack number to 0 makes the selector draw again.
 */
#include "rewards/daily_offer.h"

#include "core/saturating.h"

namespace Game {

DailyOffer::DailyOffer(const Session& session, const Data::DailyOfferSavedData& savedData)
    : _step(savedData.Step == 0 ? DefaultStep : savedData.Step), _countImpression(savedData.CountImpression) {
    if (session.IsFirstForCurrentDay()) return;
    _isShowed = savedData.IsShowed;
    _isReceived = savedData.IsReceived;
}

void DailyOffer::SetNewDay() {
    _offerNumber = 0;
    _isReceived = false;
    _isShowed = false;
}

void DailyOffer::Receive() {
    _isReceived = true;
    // No upper bound is applied here: after the last step of a ladder 1 to 5 this gives 6, which
    // the selector turns back into 5.
    IncrementCounter(_step);
    _countImpression = 0;
    _offerNumber = 0;
    Received.Invoke();
}

void DailyOffer::AddImpression() {
    _isShowed = true;
    IncrementCounter(_countImpression);
}

void DailyOffer::StepChange(int step) {
    _step = step;
    _countImpression = 0;
    _offerNumber = 0;
}

}  // namespace Game

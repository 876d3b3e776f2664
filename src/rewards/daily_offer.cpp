/*
 * Holds the daily offer's state: the step and its impression count last across days, while the
 * drawn number and the two flags belong to one day.
 */
#include "rewards/daily_offer.h"

#include "core/saturating.h"

namespace Game {

// A saved step of 0 loads as 2.
DailyOffer::DailyOffer(const Session& session, const Data::DailyOfferSavedData& savedData)
    : _step(savedData.Step == 0 ? DefaultStep : savedData.Step), _countImpression(savedData.CountImpression) {
    if (session.IsFirstForCurrentDay()) return;
    _isShowed = savedData.IsShowed;
    _isResived = savedData.IsResived;
}

void DailyOffer::SetNewDay() {
    _offerNumber = 0;
    _isResived = false;
    _isShowed = false;
}

void DailyOffer::Recive() {
    _isResived = true;
    IncrementCounter(_step);
    _countImpression = 0;
    _offerNumber = 0;
    // Raised last, so subscribers see the new step and the cleared counts.
    Recived.Invoke();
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

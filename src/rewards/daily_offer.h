#pragma once

#include "base/event.h"
#include "economy/session.h"
#include "persistence/records/daily_saved_data.h"

namespace Game {

// The daily offer's ladder step, its impressions at that step, the pack drawn for today and
// whether today's offer was shown or bought.
class DailyOffer {
public:
    static constexpr int DefaultStep = 2;

    // On the first session of a day the day's part (drawn pack, bought, shown) starts empty;
    // otherwise the shown and bought flags are kept. The drawn pack is never restored.
    DailyOffer(const Session& session, const Data::DailyOfferSavedData& savedData);
    DailyOffer(const DailyOffer&) = delete;
    DailyOffer& operator=(const DailyOffer&) = delete;

    // Raised when the daily offer is bought.
    Event<> Received;

    int Step() const { return _step; }
    int CountImpression() const { return _countImpression; }
    // Index of the drawn pack within the step's offers; 0 also stands for none drawn yet.
    int OfferNumber() const { return _offerNumber; }
    bool IsReceived() const { return _isReceived; }
    bool IsShowed() const { return _isShowed; }

    void SetNewDay();
    // Bought: one step up, impressions cleared, then Received.
    void Receive();
    void SetOfferNumber(int number) { _offerNumber = number; }
    void AddImpression();
    void StepChange(int step);

    Data::DailyOfferSavedData GetData() const {
        return {_step, _countImpression, _offerNumber, _isReceived, _isShowed};
    }

private:
    int _step;
    int _countImpression;
    int _offerNumber = 0;
    bool _isReceived = false;
    bool _isShowed = false;
};

}  // namespace Game

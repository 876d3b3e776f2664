#include "rewards/daily_offer_selector.h"

#include <stdexcept>

namespace Game {

DailyOfferSelector::DailyOfferSelector(const Session& session, DailyOffer& dailyOffer,
                                       std::vector<DailyOffersConfig> configs, Platform::IRandom& random)
    : _session(&session), _dailyOffer(&dailyOffer), _configs(std::move(configs)), _random(&random) {
    if (_configs.empty()) throw std::invalid_argument("the daily offer has no steps");
    for (const DailyOffersConfig& config : _configs)
        if (config.Offers.empty()) throw std::invalid_argument("a daily-offer step has no offers");
    SelectOffer();
}

const DailyOffersConfig* DailyOfferSelector::FindStep(int step) const {
    for (const DailyOffersConfig& config : _configs)
        if (config.Step == step) return &config;
    return nullptr;
}

const DailyOffersConfig& DailyOfferSelector::CheckStep() {
    const DailyOffersConfig* config = FindStep(_dailyOffer->Step());
    if (config == nullptr) {
        config = &_configs.back();
        _dailyOffer->StepChange(config->Step);
    }
    if (_session->IsFirstForCurrentDay() && _dailyOffer->CountImpression() >= config->ShowCountDays &&
        _dailyOffer->Step() >= 2)
        _dailyOffer->StepChange(_dailyOffer->Step() - 1);
    // A ladder with a gap below the current step falls back to the last step, as a saved
    // step without a config does.
    config = FindStep(_dailyOffer->Step());
    if (config == nullptr) {
        config = &_configs.back();
        _dailyOffer->StepChange(config->Step);
    }
    return *config;
}

void DailyOfferSelector::SelectOffer() {
    const DailyOffersConfig& config = CheckStep();
    const int count = static_cast<int>(config.Offers.size());
    if (_dailyOffer->OfferNumber() == 0) _dailyOffer->SetOfferNumber(_random->Range(0, count));
    // The number is only ever drawn here, but a saved one is not trusted.
    int number = _dailyOffer->OfferNumber();
    if (number < 0 || number >= count) {
        number = 0;
        _dailyOffer->SetOfferNumber(0);
    }
    _offerData = &config.Offers[static_cast<std::size_t>(number)];
}

}  // namespace Game

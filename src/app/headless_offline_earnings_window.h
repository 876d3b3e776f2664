#pragma once

#include <functional>
#include <optional>

#include "economy/offline_earnings.h"
#include "economy/offline_earnings_payout.h"
#include "ui/window_animation.h"

namespace Game {

// The offline-earnings window of a game without a screen: it holds the reward on offer until
// someone takes it, and taking it closes the window the ordinary way, which pays the reward
// as it stands (neither doubled nor tripled: a headless game shows no ads and spends no gems
// on it) and saves the payment with the cleared offer.
class HeadlessOfflineEarningsWindow final : public IOfflineEarningsWindow, public QuelLibrary::UI::IWindowAnimation {
public:
    HeadlessOfflineEarningsWindow(GameCurrency& currency, ResearchResourceCollection& researches,
                                  std::function<void()> saveData)
        : _currency(&currency), _researches(&researches), _saveData(std::move(saveData)) {}

    Game::Event<>& WindowClosed() override { return Closed; }
    void Open(PendingOfflineEarnings& offer) override;

    void Open() override { Opening.Invoke(); Opened.Invoke(); }
    // Pays the reward on offer, if any, and closes.
    void Close() override;

    // The reward on offer, while the window is open.
    const OfflineEarnings::RewardData* Offer() const { return _payout ? &_payout->Reward() : nullptr; }

private:
    GameCurrency* _currency;
    ResearchResourceCollection* _researches;
    std::function<void()> _saveData;
    std::optional<OfflineEarningsPayout> _payout;
};

}  // namespace Game

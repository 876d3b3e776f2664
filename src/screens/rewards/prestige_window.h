#pragma once

#include "base/event.h"
#include "economy/earned_prestige.h"
#include "engine/component.h"
#include "screens/rewards/reward_game_state.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace QuelLibrary::UI {
class LoadingWindow;
class Switch;
}

namespace Game::UI {

// Converts the prestige earned in this run into a larger multiplier: as it is, doubled after
// a rewarded ad, or fivefold for gems. The conversion waits for the loading window to cover
// the screen, writes the next run and reloads the game scene. Once a conversion has started,
// the window's other offers do nothing, so one conversion is made, at one factor.
//
// A restart takes every factory back to level 0, so it is asked twice: the window shows what
// starts over, what is kept and the new multiplier, and its start button only brings up the
// confirmation, which names the loss again and holds the conversions (each with the multiplier
// it gives) beside a way back. The confirmation starts hidden each time the window is shown.
class PrestigeWindow final : public engine::Component {
public:
    struct Fields {
        QuelLibrary::UI::LoadingWindow* loadingWindow = nullptr;
        Event<>* adsDoublePrestige = nullptr;
        engine::Text* currentPrestigeText = nullptr;
        engine::Text* newPrestigeText = nullptr;
        engine::Text* fivefoldPrestigeText = nullptr;
        engine::Text* fivefoldPrestigePriceText = nullptr;
        engine::Button* receiveButton = nullptr;
        engine::Button* gemsReceiveButton = nullptr;
        int price = 0;
        // Optional: the first of the two questions, and the confirmation it brings up.
        engine::Button* startButton = nullptr;
        engine::GameObject* confirmPanel = nullptr;
        engine::Button* backButton = nullptr;
        // Optional: the multipliers of the plain and the doubled conversion.
        engine::Text* receivePrestigeText = nullptr;
        engine::Text* doublePrestigeText = nullptr;
        // Optional: on while the gems pay for the fivefold conversion (the gem button's face
        // and activity follow it); re-read whenever the gems change while the window is shown.
        QuelLibrary::UI::Switch* fivefoldAffordable = nullptr;
    };

    explicit PrestigeWindow(Fields fields) : _fields(fields) {}

    void Construct(RewardGameState& gameState, EarnedPrestige& earnedPrestige);

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    void ReceivePrestige();
    void ReceiveDoublePrestige();
    void ReceiveFivefoldPrestige();

    void AskToConfirm();
    void CancelConfirmation();
    bool IsAskingToConfirm() const;

    double RewardPrestige() const { return _rewardPrestige; }
    bool IsConverting() const { return _isConverting; }

private:
    void OnEarnedPrestigeChanged(double value);
    void StartConversion(double factor);
    void OnLoadingWindowOpened();

    Fields _fields;
    RewardGameState* _gameState = nullptr;
    EarnedPrestige* _earnedPrestige = nullptr;
    double _rewardPrestige = 0;
    bool _isConverting = false;
    Subscription _receiveClicked;
    Subscription _gemsClicked;
    Subscription _startClicked;
    Subscription _backClicked;
    Subscription _earnedChanged;
    Subscription _watched;
    Subscription _loadingOpened;
    Subscription _gemsChanged;
};

}  // namespace Game::UI

#pragma once

#include "base/event.h"
#include "economy/earned_prestige.h"
#include "engine/component.h"
#include "screens/rewards/reward_game_state.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace QuelLibrary::UI {
class LoadingWindow;
}

namespace Game::UI {

// Converts the prestige earned in this run into a larger multiplier: as it is, doubled after
// a rewarded ad, or fivefold for gems. The conversion waits for the loading window to cover
// the screen, writes the next run and reloads the game scene. Once a conversion has started,
// the window's other offers do nothing, so one conversion is made, at one factor.
class PrestigeWindow final : public engine::Component {
public:
    struct Fields {
        QuelLibrary::UI::LoadingWindow* loadingWindow = nullptr;
        Event<>* adsDoublePrestige = nullptr;
        engine::Text* tmpCurrentPrestige = nullptr;
        engine::Text* tmpNewPrestige = nullptr;
        engine::Text* tmpFivefoldPrestige = nullptr;
        engine::Text* tmpPriceFivefoldPrestige = nullptr;
        engine::Button* receiveButton = nullptr;
        engine::Button* gemsReceiveButton = nullptr;
        int price = 0;
    };

    explicit PrestigeWindow(Fields fields) : _fields(fields) {}

    void Construct(RewardGameState& gameState, EarnedPrestige& earnedPrestige);

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    void RecivePrestige();
    void ReciveDoublePrestige();
    void ReciveFivefoldPrestige();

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
    Subscription _earnedChanged;
    Subscription _watched;
    Subscription _loadingOpened;
};

}  // namespace Game::UI

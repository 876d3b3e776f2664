#pragma once

#include "base/event.h"
#include "engine/component.h"
#include "rewards/extended_reward.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

// One paid reward in the received window: its picture and "+{amount}".
class ReceivedDailyBonusItem final : public engine::Component {
public:
    ReceivedDailyBonusItem(engine::Image* icon, engine::Text* text) : _icon(icon), _text(text) {}

    void Awake() override;
    // Follows the number notation while shown.
    void OnShow() override;
    void OnHide() override { _notationChanged.Reset(); }
    void Init(const ExtendedRewardData<RewardObject>& reward);

private:
    void Render();

    engine::Image* _icon;
    engine::Text* _text;
    RewardObject _count;
    Subscription _notationChanged;
};

}  // namespace Game::UI

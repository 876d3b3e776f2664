#pragma once

#include <memory>
#include <optional>

#include "base/event.h"
#include "engine/component.h"
#include "localization/live/dynamic_localization.h"
#include "localization/live/minutes_converter.h"
#include "rewards/extended_reward.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

// One line that describes a priced reward in the offer and chest windows: "1.5K Coins ",
// "Coin booster 30m ".
class RewardOfferItem final : public engine::Component {
public:
    RewardOfferItem(engine::Image* icon, engine::Text* description)
        : _icon(icon), _description(description) {}

    void Awake() override;
    // Follows the number notation while shown, so a big amount is written the player's way.
    void OnShow() override;
    void OnHide() override {
        _notationChanged.Reset();
        _languageChanged.Reset();
    }
    void Init(const ExtendedRewardData<RewardObject>& reward);

    // The translation key of a point reward's name, or of a booster reward's name; empty for
    // any other type.
    static const char* GetPointDescription(RewardType type);
    static const char* GetBoosterDescription(RewardType type);

private:
    void ConstructDescription(const RewardData<RewardObject>& rewardData);

    engine::Image* _icon;
    engine::Text* _description;
    std::unique_ptr<QuelLibrary::LocalizationSpace::DynamicLocalization> _dynamicLocalization;
    std::unique_ptr<QuelLibrary::LocalizationSpace::MinutesConverter> _minutesConverter;
    std::optional<RewardData<RewardObject>> _rewardData;
    Subscription _notationChanged;
    Subscription _languageChanged;
};

}  // namespace Game::UI

/*
 * Keeps a reward count and an optional description, and rebuilds the row's text from the two each
 * time ChangeLocalization runs. Init has to come first, because no text is written until it has
 * run.
 */
#include "shop/reward_chest_item.h"

#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Game::Purchasing {

void RewardChestItem::Init(const std::string& icon, const RewardObject& count,
                           const std::string& keyDescription) {
    // An empty key has no translation to look up; the row then reads "<count> ".
    if (!keyDescription.empty())
        _localizationValue =
            std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>(keyDescription);
    // Must be set before the ChangeLocalization call below, which returns early without it.
    _initialised = true;
    if (_icon != nullptr) _icon->SetSprite(icon);
    _count = count;
    ChangeLocalization();
}

void RewardChestItem::GetReward(const RewardObject& count) {
    // Before Init this count isn't shown, and Init then replaces it.
    _count = count;
    ChangeLocalization();
}

void RewardChestItem::OnShow() {
    if (_initialised) ChangeLocalization();
}

void RewardChestItem::ChangeLocalization() {
    if (_countText == nullptr || !_initialised) return;
    const std::string description =
        _localizationValue != nullptr ? _localizationValue->Value() : std::string();
    _countText->SetText(fmt::format("{} {}", RewardCountText(_count), description));
}

}  // namespace Game::Purchasing

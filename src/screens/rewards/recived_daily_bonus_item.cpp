/*
 * Draws one paid reward as its icon and an amount with a plus sign. Init keeps the amount in
 * _count, so Render can write it again in a new number notation without the reward.
 */
#include "screens/rewards/recived_daily_bonus_item.h"

#include "core/number_notation.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/required.h"

namespace Game::UI {

void RecivedDailyBonusItem::Awake() {
    QuelLibrary::UI::Required(_icon, *this, "RecivedDailyBonusItem", "icon");
    QuelLibrary::UI::Required(_text, *this, "RecivedDailyBonusItem", "text");
}

void RecivedDailyBonusItem::Init(const ExtendedRewardData<RewardObject>& reward) {
    _icon->SetSprite(reward.Icon());
    _count = reward.RewardData().Count();
    // Drawn here as well, since the subscription only reacts to later notation changes.
    Render();
}

void RecivedDailyBonusItem::OnShow() {
    _notationChanged = NumberNotationChanged().Subscribe([this](NumberNotation) { Render(); });
}

void RecivedDailyBonusItem::Render() {
    _text->SetText("+" + RewardCountText(_count));
}

}  // namespace Game::UI

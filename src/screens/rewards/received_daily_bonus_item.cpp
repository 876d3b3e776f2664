/*
 * Shows one reward's icon and amount, keeping the amount so that the text can be built again when
 * the number notation changes.
 */
#include "screens/rewards/received_daily_bonus_item.h"

#include "core/number_notation.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/required.h"

namespace Game::UI {

void ReceivedDailyBonusItem::Awake() {
    QuelLibrary::UI::Required(_icon, *this, "ReceivedDailyBonusItem", "icon");
    QuelLibrary::UI::Required(_text, *this, "ReceivedDailyBonusItem", "text");
}

void ReceivedDailyBonusItem::Init(const ExtendedRewardData<RewardObject>& reward) {
    _icon->SetSprite(reward.Icon());
    // Stored before Render, which reads the amount from the field and not from the reward; the
    // notation callback has no reward to hand.
    _count = reward.RewardData().Count();
    Render();
}

void ReceivedDailyBonusItem::OnShow() {
    _notationChanged = NumberNotationChanged().Subscribe([this](NumberNotation) { Render(); });
}

void ReceivedDailyBonusItem::Render() {
    _text->SetText("+" + RewardCountText(_count));
}

}  // namespace Game::UI

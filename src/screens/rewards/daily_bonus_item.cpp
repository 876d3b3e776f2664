/*
 * Fills one calendar cell and keeps its look in step with the number of days taken. Init stores
 * the day that ChangeLocalization and ShowAgainst later read, and Awake has to run first because
 * it creates the localized value used for the label.
 */
#include "screens/rewards/daily_bonus_item.h"

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/required.h"

namespace Game::UI {

void DailyBonusItem::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.passIcon, *this, "DailyBonusItem", "claimed mark");
    Required(_fields.dayText, *this, "DailyBonusItem", "day text");
    _dayLocValue = std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>("DAY");
}

void DailyBonusItem::Init(const DailyBonusConfig& config) {
    if (_fields.icon != nullptr) _fields.icon->SetSprite(config.Icon);
    if (_fields.smallIcon != nullptr) _fields.smallIcon->SetSprite(config.SmallIcon);
    if (_fields.countText != nullptr) _fields.countText->SetText(fmt::format("×{}", config.Count));
    _fields.dayText->SetText(std::to_string(config.Day));
    _day = config.Day;
    // Replaces the bare number set above with the localized word and the day; day 0 returns early
    // there, so its bare number stays.
    ChangeLocalization();
}

void DailyBonusItem::ChangeLocalization() {
    if (_day == 0) return;
    _fields.dayText->SetText(fmt::format("{} {}", _dayLocValue->Value(), _day));
}

void DailyBonusItem::SetPass(bool isPass) {
    _fields.passIcon->SetActive(isPass);
}

void DailyBonusItem::ShowAgainst(int daysTaken) {
    // With daysTaken 2, day 2 is claimed, day 3 is today and day 4 is future.
    SetPass(_day <= daysTaken);
    if (_fields.frame == nullptr) return;
    _fields.frame->SetSprite(_day <= daysTaken       ? "calendar_cell_claimed"
                             : _day == daysTaken + 1 ? "calendar_cell_today"
                                                     : "calendar_cell_future");
}

bool DailyBonusItem::IsPass() const {
    return _fields.passIcon->ActiveSelf();
}

}  // namespace Game::UI

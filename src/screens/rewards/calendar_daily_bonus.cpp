/*
 * Builds the reward calendar and matches its cells to the number of days received. Init groups the
 * configs into rows, makes each cell from the template for its type and collects the cells in
 * _days. While shown, a change in the collection passes the new count to each cell.
 */
#include "screens/rewards/calendar_daily_bonus.h"

#include <stdexcept>

#include "engine/game_object.h"
#include "screens/rewards/daily_bonus_item.h"
#include "ui/required.h"

namespace Game::UI {

void CalendarDailyBonus::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.lineTemplate, *this, "CalendarDailyBonus", "row template");
    Required(_fields.parentLine, *this, "CalendarDailyBonus", "row container");
}

void CalendarDailyBonus::Init(DailyBonusCollection& dailyBonus,
                              const std::vector<DailyBonusConfig>& configs) {
    _dailyBonus = &dailyBonus;
    for (int line = 1;; ++line) {
        std::vector<const DailyBonusConfig*> row;
        for (const DailyBonusConfig& config : configs)
            if (config.Line == line) row.push_back(&config);
        if (row.empty()) break;
        engine::GameObject& rowObject = _fields.lineTemplate->Instantiate(*_fields.parentLine);
        for (const DailyBonusConfig* config : row) {
            const auto it = _fields.itemTemplates.find(config->Type);
            // A type with no entry and an entry holding null are treated alike, and the message
            // names the day to look for.
            if (it == _fields.itemTemplates.end() || it->second == nullptr)
                throw std::invalid_argument("CalendarDailyBonus on '" + GameObject().Name() +
                                            "' has no cell template for the look of day " +
                                            std::to_string(config->Day));
            DailyBonusItem* item =
                it->second->Instantiate(rowObject).GetComponentInChildren<DailyBonusItem>();
            if (item == nullptr)
                throw std::invalid_argument("CalendarDailyBonus on '" + GameObject().Name() +
                                            "': a cell template builds no DailyBonusItem");
            item->Init(*config);
            // Marked at once, so a cell is right even when the calendar is built while hidden.
            item->ShowAgainst(dailyBonus.DaysReceived());
            _days.push_back(item);
        }
    }
    if (IsShown()) OnShow();
}

void CalendarDailyBonus::OnShow() {
    if (_dailyBonus == nullptr) return;
    // Held in a single member, so calling OnShow again from Init replaces the subscription instead
    // of adding another.
    _changed =
        _dailyBonus->Changed.Subscribe([this](DailyBonusCollection& changed) { OnChangeActiveDay(changed); });
    // The marks follow the days taken while the calendar was hidden as well.
    for (DailyBonusItem* item : _days) item->ShowAgainst(_dailyBonus->DaysReceived());
}

void CalendarDailyBonus::OnChangeActiveDay(DailyBonusCollection& dailyBonus) {
    // Every cell changes with a claim or a new cycle: the day taken, and the day now on offer.
    for (DailyBonusItem* item : _days) item->ShowAgainst(dailyBonus.DaysReceived());
}

}  // namespace Game::UI

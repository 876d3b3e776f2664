#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "engine/widgets/object_template.h"
#include "rewards/daily_bonus_collection.h"
#include "rewards/daily_bonus_config.h"

namespace Game::UI {

class DailyBonusItem;

// The calendar: one row per authored line, one cell per day in the look its type asks for,
// and the claimed marks of the days taken in this cycle.
class CalendarDailyBonus final : public engine::Component {
public:
    struct Fields {
        // One cell template per look; each builds a DailyBonusItem of that type.
        std::map<Game::DailyBonusType, const engine::ObjectTemplate*> itemTemplates;
        const engine::ObjectTemplate* lineTemplate = nullptr;
        engine::GameObject* parentLine = nullptr;
    };

    explicit CalendarDailyBonus(Fields fields) : _fields(std::move(fields)) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override { _changed.Reset(); }

    // Builds the rows and cells from `configs` (ordered by day). A day whose look has no
    // template is a scene error.
    void Init(DailyBonusCollection& dailyBonus, const std::vector<DailyBonusConfig>& configs);
    int CountDays() const { return static_cast<int>(_days.size()); }
    const std::vector<DailyBonusItem*>& Days() const { return _days; }

    void OnChangeActiveDay(DailyBonusCollection& dailyBonus);

private:
    Fields _fields;
    DailyBonusCollection* _dailyBonus = nullptr;
    std::vector<DailyBonusItem*> _days;
    Subscription _changed;
};

}  // namespace Game::UI

#pragma once

#include <memory>

#include "engine/component.h"
#include "localization/live/localization_value.h"
#include "localization/localization_item.h"
#include "rewards/daily_bonus_config.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game::UI {

// One day of the calendar. Each of the three cell looks is a template with its own type.
class DailyBonusItem final : public engine::Component,
                             public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    struct Fields {
        Game::DailyBonusType dailyBonusType = Game::DailyBonusType::Small;
        engine::Image* icon = nullptr;
        engine::Image* smallIcon = nullptr;
        // The claimed mark.
        engine::GameObject* passIcon = nullptr;
        engine::Text* countText = nullptr;
        engine::Text* dayText = nullptr;
        // The cell's frame, if any: its sprite tells a taken day, the day on offer and a later one.
        engine::Image* frame = nullptr;
    };

    explicit DailyBonusItem(Fields fields) : _fields(fields) {}

    void Awake() override;
    void OnShow() override { ChangeLocalization(); }
    void Init(const DailyBonusConfig& config);
    void ChangeLocalization() override;
    void SetPass(bool isPass);
    // Shows this day against the `daysTaken` of the cycle: taken (the claimed mark and frame),
    // the next one on offer, or one still to come.
    void ShowAgainst(int daysTaken);

    Game::DailyBonusType DailyBonusType() const { return _fields.dailyBonusType; }
    int Day() const { return _day; }
    bool IsPass() const;

private:
    Fields _fields;
    std::unique_ptr<QuelLibrary::LocalizationSpace::LocalizationValue> _dayLocValue;
    int _day = 0;
};

}  // namespace Game::UI

#pragma once

#include "engine/component.h"
#include "rewards/daily_bonus_collection.h"

namespace engine {
class GameObject;
}
namespace QuelLibrary::UI {
class IAnimation;
}

namespace Game::UI {

// The HUD marker that shows when a daily-bonus day can be claimed.
class DailyBonusChecker final : public engine::Component {
public:
    DailyBonusChecker(engine::GameObject* exclamationPoint, QuelLibrary::UI::IAnimation* animation)
        : _exclamationPoint(exclamationPoint), _animation(animation) {}

    void Awake() override;
    // In the start-up sequence.
    void Init(DailyBonusCollection& dailyBonus);
    void Update(float deltaTime) override;

    bool IsActive() const { return _isActive; }

private:
    bool CanClaim() const;
    void Apply();

    engine::GameObject* _exclamationPoint;
    QuelLibrary::UI::IAnimation* _animation;
    DailyBonusCollection* _dailyBonus = nullptr;
    bool _isActive = false;
};

}  // namespace Game::UI

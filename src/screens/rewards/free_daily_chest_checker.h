#pragma once

#include "base/event.h"
#include "engine/component.h"
#include "rewards/free_daily_chest.h"

namespace engine {
class GameObject;
}

namespace Game::UI {

// The chest on the game screen: there while today's chest has not been taken, back when the
// day changes.
class FreeDailyChestChecker final : public engine::Component {
public:
    explicit FreeDailyChestChecker(engine::GameObject* chest) : _chest(chest) {}

    void Awake() override;
    void Init(FreeDailyChest& freeDailyChest);
    void Update(float deltaTime) override;

private:
    void OnChestReceived();

    engine::GameObject* _chest;
    FreeDailyChest* _freeDailyChest = nullptr;
    Subscription _received;
};

}  // namespace Game::UI

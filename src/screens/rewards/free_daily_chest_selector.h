#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "rewards/free_daily_chest_config.h"
#include "screens/rewards/reward_game_state.h"

namespace Game::UI {

class FreeDailyChestChecker;
class FreeDailyChestWindow;

// Loads the chest of the current counter into the chest window, at start and after every
// chest taken; past the last authored chest it is the first one.
class FreeDailyChestSelector final : public engine::Component {
public:
    FreeDailyChestSelector(FreeDailyChestWindow* window, FreeDailyChestChecker* checker)
        : _freeDailyChestWindow(window), _freeDailyChestChecker(checker) {}

    void Awake() override;
    // In the start-up sequence. `configs` are the authored chests (at least one, ordered by Id).
    void Init(RewardGameState& gameState, std::vector<FreeDailyChestConfig> configs);
    void OnDestroy() override { _received.Reset(); }

    const FreeDailyChestConfig* Selected() const { return _selected; }

private:
    void OnChestReceived();

    FreeDailyChestWindow* _freeDailyChestWindow;
    FreeDailyChestChecker* _freeDailyChestChecker;
    FreeDailyChest* _freeDailyChest = nullptr;
    std::vector<FreeDailyChestConfig> _configs;
    const FreeDailyChestConfig* _selected = nullptr;
    Subscription _received;
};

}  // namespace Game::UI

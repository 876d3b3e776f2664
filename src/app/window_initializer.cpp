/*
 * Passes the game state on to the daily-bonus window, if one is set.
 */
#include "app/window_initializer.h"

#include "app/initializer.h"

namespace Game {

void WindowInitializer::Init(GameInfo& gameInfo) {
    if (_dailyBonusWindow != nullptr) _dailyBonusWindow->Init(gameInfo);
}

}  // namespace Game

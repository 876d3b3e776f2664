/*
 * Each target is optional and skipped when null; the checker gets the whole game info, the
 * displays just their own currency.
 */
#include "app/display_initializer.h"

#include "app/game_info.h"
#include "screens/value_display.h"

namespace Game {

void DisplayInitializer::Init(GameInfo& gameInfo) {
    if (_coinsDisplay != nullptr) _coinsDisplay->Init(gameInfo.Currency().Coins());
    if (_gemsDisplay != nullptr) _gemsDisplay->Init(gameInfo.Currency().Gems());
    if (_dailyBonusChecker != nullptr) _dailyBonusChecker->Init(gameInfo);
}

}  // namespace Game

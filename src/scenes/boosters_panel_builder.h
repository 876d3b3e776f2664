#pragma once

#include <set>
#include <string>
#include <vector>

#include "boosters/booster_type.h"

namespace Game::Platform {
class IAssets;
}

namespace Game::Scenes {

struct GameScreens;

// content/Scenes/BoosterCards.json: the cards left to right.
struct BoosterCardContent {
    BoosterType Booster = BoosterType::Null;
    // Granted per watched ad.
    int Minutes = 0;
    std::string Icon;
};
std::vector<BoosterCardContent> LoadBoosterCards(const Platform::IAssets& assets,
                                                 const std::set<std::string>& sprites);

// One card per booster type under the HUD: watch an ad for booster time, with the time left.
void BuildBoostersPanel(GameScreens& screens);

}  // namespace Game::Scenes

#pragma once

#include <memory>

#include "app/scene_services.h"
#include "economy/coin_profit_calculator.h"
#include "economy/sales_income_calculator.h"
#include "scenes/scene_content.h"
#include "scenes/widgets.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Game {
class GameInfo;
class GameScope;
namespace UI {
class CraftResourceWindow;
class OfferWindow;
class ResourceMap;
class TapOnCraftResourceProduction;
}  // namespace UI
}  // namespace Game

namespace Game::Scenes {

class SceneHost;

// What the screen builders of the game scene share: the game state, what the scene lends its
// screens, the host, the content, and the places every screen hangs from. A builder receives
// it, adds its own objects, and may leave what later builders need here (its window, its
// button).
struct GameScreens {
    GameScope* scope = nullptr;
    GameInfo* info = nullptr;
    SceneServices services;
    SceneHost* host = nullptr;
    std::unique_ptr<SceneContent> content;

    // The world: the camera and the map's buildings.
    engine::GameObject* world = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* map = nullptr;
    UI::ResourceMap* resourceMap = nullptr;
    UI::TapOnCraftResourceProduction* tap = nullptr;

    // The interface, drawn over the world in this order: HUD, bottom bar, windows.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* hud = nullptr;
    // Free places on the HUD for the screens of other features.
    engine::GameObject* dailyBonusSlot = nullptr;  // the daily-bonus marker
    engine::GameObject* boostersSlot = nullptr;    // booster cards, under the HUD bar
    engine::GameObject* bottomBar = nullptr;
    // The bottom bar's buttons; each window's builder wires its own.
    ButtonParts researchButton;
    ButtonParts builtResourcesButton;
    ButtonParts shopButton;
    ButtonParts settingsButton;
    // Every window goes under this layer: a later window is drawn over an earlier one.
    engine::GameObject* windows = nullptr;

    UI::CraftResourceWindow* resourceWindow = nullptr;
    // The daily offer's big window, which also shows a shop chest's details (set by the offer
    // windows' builder, which runs after the shop's: read it when a chest asks, not at build).
    UI::OfferWindow* bigOfferWindow = nullptr;
    // The coins per minute of the current economy, all output counted as sold.
    std::unique_ptr<CoinProfitCalculator> coinIncome;
    // The coins per minute the merchants bring in (the HUD's figure, and the waiting times of
    // buy buttons: what a player waiting actually receives).
    std::unique_ptr<SalesIncomeCalculator> salesIncome;

    const SceneContent& Content() const { return *content; }
};

// Builds every screen of the game scene (the list is in game_screens.cpp) and returns what
// they share. Runs in the scene's injection phase, before the start-up sequence.
std::shared_ptr<GameScreens> BuildGameScreens(GameScope& scope, const SceneServices& services,
                                              SceneHost& host, std::unique_ptr<SceneContent> content);

// The game scene's screens on the host's screen, in the form the scene's settings take them:
// the scene content is read when a load starts, the screens are built from it afterwards.
ScreensBuilder GameScreensBuilder(SceneHost& host);

// The builders, one file each.
void BuildMap(GameScreens& screens);             // scenes/map_builder.cpp
void BuildHud(GameScreens& screens);             // scenes/hud_builder.cpp
void BuildBottomBar(GameScreens& screens);       // scenes/bottom_bar_builder.cpp
void BuildResourceWindow(GameScreens& screens);  // scenes/resource_window_builder.cpp

}  // namespace Game::Scenes

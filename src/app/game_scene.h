#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/auto_played_game.h"
#include "app/game_scope.h"
#include "app/headless_offline_earnings_window.h"
#include "app/scene_services.h"
#include "economy/offline_earnings.h"
#include "engine/application.h"
#include "engine/component.h"

namespace Game {

namespace Analytics {
class AnalyticsInitializer;
}
namespace UI {
class FactoryResourceWindowCreator;
class OfflineEarningsWindow;
}  // namespace UI
namespace Scenes {
class SceneHost;
struct GameScreens;
}  // namespace Scenes

class AutoBuildingProcess;
class ConsumptionResource;
class GameScene;
class GameInitializer;
class ISaveLoadSavedGame;
class ResearchResourceSelector;
class ResearchingResource;
class StateResource;

// How the game scene is set up by a host.
struct GameSceneSettings {
    // Seconds of play between periodic saves; 0 turns them off.
    double AutoSaveIntervalSeconds = 60.0;
    // An autoplayer plays (see AttachPlayer).
    bool Autoplay = false;
    // The host's screen and input, which the screens and the through-screens autoplayer use.
    Scenes::SceneHost* Host = nullptr;
    // The scene's screens (the map, the HUD, the windows), given by the layer that wires the
    // scene to a host's screen (Scenes::WireGameScene); without them the scene is the model
    // alone, for tests and balance runs.
    ScreensBuilder Screens = nullptr;
    // Run at the start of every load: the services that outlive a scene, which a game started
    // straight in the game scene (no splash before it) would otherwise lack. Set with Screens.
    std::function<void(engine::Application&)> RunLongServices = nullptr;
    // The autoplayer plays through the screens (needs a host) instead of calling the model.
    bool AutoplayThroughScreens = false;
    // Where the periodic saves go instead of the save file (a simulated run keeps them in
    // memory); null for the file. Every other save (pause, quit, a purchase, the prestige
    // reset) goes to the file, which is what a load reads.
    ISaveLoadSavedGame* PeriodicSaveStore = nullptr;
    // Puts whoever plays in a person's place into the scene (the autoplayers sit above the
    // scenes, so the host hands them in): called at the end of every build; null for a person.
    std::function<void(GameScene& scene, const GameSceneSettings& settings)> AttachPlayer = nullptr;
};

// The game scene: the composition root (the game scope, whose ticker this scene moves every
// frame), the map's window creator, the screens its settings give it, and the start-up object
// with its save hooks. It sits on the scene's root object "Game"; the scene's other objects are its
// children, so unloading the scene takes everything down together.
class GameScene final : public engine::Component, public IAutoPlayedGame {
public:
    static constexpr int SceneNumber = 1;

    GameScene();
    ~GameScene() override;

    // The builder a host registers under SceneNumber. Every load (the first one, and the
    // reload after a prestige reset) builds the whole graph again from the save file.
    static engine::SceneBuilder Builder(GameSceneSettings settings);
    // The game scene of a running application, or null when none is loaded.
    static GameScene* Find(const engine::Application& app);

    void Build(const GameSceneSettings& settings);

    GameScope& Scope() const override { return *_scope; }
    GameInfo& Info() const { return _scope->Info(); }
    const std::vector<std::unique_ptr<ConsumptionResource>>& ConsumptionResourceCollection() const;
    Game::UI::FactoryResourceWindowCreator& WindowCreator() const { return *_windowCreator; }
    // The scene's screens, or null for the model alone.
    Scenes::GameScreens* Screens() const { return _screens.get(); }
    // The research window takes over offering the unbuilt factories to the research queue;
    // until a window claims it, the scene does it itself once the screens are built.
    void ClaimResearchQueue() { _researchQueueClaimed = true; }
    ResearchResourceSelector& Selector() const { return _scope->Selector(); }
    ResearchingResource& Researching() const { return _scope->Researching(); }
    GameInitializer& Initializer() const { return *_initializer; }
    AutoBuildingProcess& AutoBuilding() const { return _scope->AutoBuilding(); }
    // The offline earnings measured at this load, and the window that holds them until taken.
    Game::OfflineEarnings& OfflineEarnings() const override { return *_offlineEarnings; }
    HeadlessOfflineEarningsWindow& OfflineEarningsWindow() const override { return *_offlineEarningsWindow; }
    // With screens, the offline-earnings window takes the headless one's place: the start-up
    // offer opens it, and the autoplayer takes the reward through it.
    void SetOfflineEarningsWindow(UI::OfflineEarningsWindow& window);
    UI::OfflineEarningsWindow* OfflineEarningsOnScreen() const override { return _offlineEarningsOnScreen; }
    DailyBonusCalendar& DailyBonus() const override;
    // The start-up offer windows that are open are closed.
    void CloseOfferWindows() override;
    // Loads the game scene again at the end of the frame (after the prestige reset's write).
    void Reload() override;

private:
    // What the screens' builder may use of this scene.
    SceneServices ScreensServices();

    std::unique_ptr<GameScope> _scope;
    // After the scope, so the trackers stop watching the game state before it goes.
    std::unique_ptr<Analytics::AnalyticsInitializer> _analytics;
    Game::UI::FactoryResourceWindowCreator* _windowCreator = nullptr;
    // Shared, so it is destroyed the way the builder made it: the scene knows the screens by
    // name only.
    std::shared_ptr<Scenes::GameScreens> _screens;
    bool _researchQueueClaimed = false;
    std::vector<std::unique_ptr<StateResource>> _states;
    std::unique_ptr<HeadlessOfflineEarningsWindow> _offlineEarningsWindow;
    std::unique_ptr<Game::OfflineEarnings> _offlineEarnings;
    UI::OfflineEarningsWindow* _offlineEarningsOnScreen = nullptr;
    GameInitializer* _initializer = nullptr;
};

}  // namespace Game

#pragma once

#include <functional>
#include <memory>

namespace engine {
class Application;
class GameObject;
}  // namespace engine

namespace Game {

namespace Platform {
struct Services;
}
namespace Scenes {
struct GameScreens;
}
namespace UI {
class FactoryResourceWindowCreator;
class OfflineEarningsWindow;
}  // namespace UI
class GameInitializer;
class GameScope;
class OfflineEarnings;

// What the screens' builders may use of the game scene besides its game state: the platform
// services, the application (its run-long services and scene loads), the object the screens
// hang from, and the scene's parts that screens register with. The scene hands its builder
// this much and no more, so a builder cannot reach into the scene's own wiring.
struct SceneServices {
    engine::Application* app = nullptr;
    Platform::Services* platform = nullptr;
    // The scene's root object: the world and the interface are its children, so they go
    // down with the scene.
    engine::GameObject* root = nullptr;
    // The start-up sequence, whose later steps the screens fill in.
    GameInitializer* initializer = nullptr;
    // Opens the resource window for a tapped building.
    Game::UI::FactoryResourceWindowCreator* windowCreator = nullptr;
    // The offline earnings measured at this load.
    OfflineEarnings* offlineEarnings = nullptr;
    // The offline-earnings window on screen takes the headless one's place.
    std::function<void(UI::OfflineEarningsWindow&)> showOfflineEarningsIn;
    // The research window takes over offering the unbuilt factories to the research queue.
    std::function<void()> claimResearchQueue;
    // Loads the game scene again from the save file (a save restored in the saves window).
    std::function<void()> reload;
};

// Builds every screen over the game state and returns what they share. The scene runs it in
// its injection phase, before the start-up sequence.
using BuildScreens = std::function<std::shared_ptr<Scenes::GameScreens>(GameScope& scope, const SceneServices& services)>;

// A scene's screens, as the layer above the scene provides them (the scene never builds a
// screen itself). Called first on every load: it reads and checks the screens' content,
// throwing on a broken file before anything can save over the player's file, and returns
// the step that builds them.
using ScreensBuilder = std::function<BuildScreens(const GameScope& scope)>;

}  // namespace Game

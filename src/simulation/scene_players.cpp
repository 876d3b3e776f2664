/*
 * Hangs an autoplayer on the game scene as a component under its root object, so that the engine's
 * frame moves it, and finds it again by searching that object's children. Which player is built is
 * settled at each scene build, not when the settings are filled in.
 */
#include "simulation/scene_players.h"

#include "engine/game_object.h"
#include "simulation/auto_player.h"
#include "simulation/screen_auto_player.h"

namespace Game::Simulation {
namespace {

// The engine's frame moving the model-call autoplayer, after the screens.
class AutoPlayerDriver final : public engine::Component {
public:
    explicit AutoPlayerDriver(IAutoPlayedGame& game) : _player(game) {}
    void Update(float deltaTime) override { _player.Advance(deltaTime); }
    AutoPlayer& Player() { return _player; }

private:
    AutoPlayer _player;
};

}  // namespace

void LetTheAutoplayerPlay(GameSceneSettings& settings, bool throughScreens) {
    settings.Autoplay = true;
    settings.AutoplayThroughScreens = throughScreens;
    // Captures nothing and reads the flags from `built`, so it does not depend on the `settings`
    // object above staying alive. Without screens or a host the model-call player is attached,
    // even if the other was asked for.
    settings.AttachPlayer = [](GameScene& scene, const GameSceneSettings& built) {
        engine::GameObject& root = scene.GameObject();
        if (built.AutoplayThroughScreens && scene.Screens() != nullptr && built.Host != nullptr)
            root.CreateChild("ScreenAutoPlayer").AddComponent<ScreenAutoPlayer>()->Construct(scene, *scene.Screens(),
                                                                                             *built.Host);
        else
            root.CreateChild("AutoPlayer").AddComponent<AutoPlayerDriver>(scene);
    };
}

AutoPlayer* ModelPlayerOf(const GameScene& scene) {
    AutoPlayerDriver* driver = scene.GameObject().GetComponentInChildren<AutoPlayerDriver>();
    return driver == nullptr ? nullptr : &driver->Player();
}

ScreenAutoPlayer* ScreenPlayerOf(const GameScene& scene) {
    return scene.GameObject().GetComponentInChildren<ScreenAutoPlayer>();
}

}  // namespace Game::Simulation

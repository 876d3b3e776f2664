/*
 * Puts together scene 0, a logo over a tinted full-screen panel, and the table that pairs each
 * scene number with its builder. GameScenes gives both scenes the same host and passes the game
 * scene's settings through WireGameScene first.
 */
#include "scenes/splash_scene.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "platform/services.h"
#include "scenes/game_screens.h"
#include "scenes/run_long_services.h"
#include "scenes/scene_content.h"
#include "scenes/scene_host.h"
#include "scenes/widgets.h"
#include "ui/logo.h"

namespace Game::Scenes {

engine::SceneBuilder SplashScene(SceneHost* host) {
    // The builder keeps only the host pointer, so the host has to outlive every load of the scene.
    return [host](engine::Scene& scene) {
        engine::Application& app = scene.App();
        // Both content reads come before the services and the canvas, so a file that throws leaves
        // none of them half made.
        const std::set<std::string> sprites = LoadSpriteNames(*app.Services().assets);
        const SplashContent content = LoadSplashContent(*app.Services().assets, sprites);
        CreateRunLongServices(app);

        engine::GameObject& canvas = scene.CreateObject("SplashCanvas");
        const engine::Screen screen = host != nullptr ? host->Screen() : engine::Screen{};
        canvas.AddComponent<engine::Canvas>(engine::Vector2{screen.Width, screen.Height});
        canvas.AddComponent<engine::RectTransform>(engine::RectTransform::Stretch());
        Panel(canvas, "Background", Fill(), "white", Look::BarTint, {});
        engine::Image& logo = Picture(canvas, "Logo", At({0.5f, 0.55f}, {900, 450}), content.LogoSprite);
        logo.GameObject().AddComponent<QuelLibrary::UI::Logo>(&logo, content.LogoFadeTime);
    };
}

GameSceneSettings WireGameScene(GameSceneSettings settings) {
    settings.RunLongServices = CreateRunLongServices;
    // Without a host, Screens stays as the caller set it, while RunLongServices is replaced in
    // either case.
    if (settings.Host != nullptr) settings.Screens = GameScreensBuilder(*settings.Host);
    return settings;
}

std::map<int, engine::SceneBuilder> GameScenes(GameSceneSettings settings) {
    return {{SplashSceneNumber, SplashScene(settings.Host)},
            {GameScene::SceneNumber, GameScene::Builder(WireGameScene(settings))}};
}

}  // namespace Game::Scenes

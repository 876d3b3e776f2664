#include "scenes/game_screens.h"

#include "app/game_scope.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas.h"
#include "scenes/boosters_panel_builder.h"
#include "scenes/built_resources_builder.h"
#include "scenes/research_window_builder.h"
#include "scenes/reward_windows_builder.h"
#include "scenes/scene_host.h"
#include "scenes/settings_window_builder.h"
#include "scenes/shop_window_builder.h"
#include "scenes/stand_in_panels_builder.h"
#include "scenes/tutorial_builder.h"

namespace Game::Scenes {

std::shared_ptr<GameScreens> BuildGameScreens(GameScope& scope, const SceneServices& services,
                                              SceneHost& host, std::unique_ptr<SceneContent> content) {
    auto screens = std::make_shared<GameScreens>();
    screens->scope = &scope;
    screens->info = &scope.Info();
    screens->services = services;
    screens->host = &host;
    screens->content = std::move(content);

    engine::GameObject& canvas = services.root->CreateChild("Canvas");
    canvas.AddComponent<engine::Canvas>(engine::Vector2{host.Screen().Width, host.Screen().Height});
    canvas.AddComponent<engine::RectTransform>(engine::RectTransform::Stretch());
    screens->canvas = &canvas;

    // The order of this list is the drawing order: a later screen lies over an earlier one.
    BuildMap(*screens);
    BuildHud(*screens);
    BuildBottomBar(*screens);
    screens->windows = &Node(canvas, "Windows", Fill());
    BuildResourceWindow(*screens);
    // Further windows: one line each, below (their builders wire their own buttons).
    BuildResearchWindow(*screens);
    BuildBuiltResourcesWindow(*screens);
    BuildSettingsWindow(*screens);  // with the language window, drawn over it
    // The shop lies under the reward windows: the big offer window opens over it.
    BuildShopWindow(*screens);      // with its purchase confirmation and the gems offer
    BuildRewardWindows(*screens);   // offline earnings, prestige, daily bonus, chest, offers, rate prompt
    BuildBoostersPanel(*screens);   // the booster cards under the HUD bar
    BuildTutorial(*screens);        // the first-run tutorial, over the windows and after every control it locks
    BuildStandInPanels(*screens);   // the sponsored break and the test store, over everything
    return screens;
}

ScreensBuilder GameScreensBuilder(SceneHost& host) {
    return [&host](const GameScope& scope) -> BuildScreens {
        auto content = std::make_shared<std::unique_ptr<SceneContent>>(
            std::make_unique<SceneContent>(LoadSceneContent(*scope.Services().assets, scope.Configs())));
        return [&host, content](GameScope& built, const SceneServices& services) {
            return BuildGameScreens(built, services, host, std::move(*content));
        };
    };
}

}  // namespace Game::Scenes

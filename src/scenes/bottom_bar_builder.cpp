// The bar of buttons at the bottom: research, built resources, shop, settings. Each window's
// builder wires the button that opens it.

#include "engine/game_object.h"
#include "scenes/game_screens.h"

namespace Game::Scenes {

void BuildBottomBar(GameScreens& screens) {
    engine::GameObject& bar =
        Panel(*screens.canvas, "BottomBar", BottomStrip(Look::BottomBarHeight), Look::BarSprite, Look::BarTint).GameObject();
    screens.bottomBar = &bar;
    const SceneContent& content = screens.Content();
    constexpr float width = 240.0f;
    constexpr float height = 180.0f;
    auto slot = [&](int index) {
        // Four buttons spread evenly across the 1080 units.
        const float x = 1080.0f / 8.0f * static_cast<float>(2 * index + 1) - 540.0f;
        return At({0.5f, 0.5f}, {width, height}, {x, 0});
    };
    screens.researchButton = IconButton(bar, "ResearchButton", slot(0), "research", content.Label("BottomBar.Research"), "button");
    screens.builtResourcesButton =
        IconButton(bar, "BuiltResourcesButton", slot(1), "built_list", content.Label("BottomBar.BuiltResources"), "button");
    screens.shopButton = IconButton(bar, "ShopButton", slot(2), "shop", content.Label("BottomBar.Shop"), "button");
    screens.settingsButton = IconButton(bar, "SettingsButton", slot(3), "settings", content.Label("BottomBar.Settings"), "button");
}

}  // namespace Game::Scenes

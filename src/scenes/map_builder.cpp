// The factory map: the camera over the world, one building per plot of content/Scenes/Map.json,
// and the tap recogniser that opens a building's resource window.

#include <fmt/format.h>

#include "app/game_info.h"
#include "app/game_initializer.h"
#include "engine/camera/box_collider_2d.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "engine/widgets/transform.h"
#include "scenes/game_screens.h"
#include "scenes/scene_host.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/map/plot_price_labels.h"
#include "screens/map/plot_upgrade_dots.h"
#include "screens/map/resource_factory_progress_display.h"
#include "screens/map/resource_factory_renderer.h"
#include "screens/map/resource_map.h"
#include "screens/map/tap_on_craft_resource_production.h"
#include "ui/camera_components.h"
#include "ui/switch_two_entities.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;

engine::SpriteRenderer& Sprite(GameObject& parent, const std::string& name, const std::string& sprite,
                               engine::Vector2 size, engine::Vector3 position = {}, int order = 0) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::Transform>(position);
    auto* renderer = object.AddComponent<engine::SpriteRenderer>(sprite, engine::Color::White(), order);
    renderer->SetSize(size);
    return *renderer;
}

// A plot: the building with its ring, padlock and surplus badge. The plot object is what is
// hidden while the resource is not researched (and for plots past the catalogue).
// Gives back the plot's upgrade dot.
GameObject& BuildPlot(GameObject& map, std::size_t index, const MapSlot& slot, float size) {
    GameObject& plot = map.CreateChild(fmt::format("Plot{:02}", index + 1));
    plot.AddComponent<engine::Transform>(engine::Vector3{slot.Position.x, slot.Position.y, 0.0f});
    Sprite(plot, "Ground", "building_slot", {size * 1.1f, size * 1.1f}, {}, 1);

    GameObject& building = plot.CreateChild("Building");
    building.AddComponent<engine::Transform>();
    building.AddComponent<engine::BoxCollider2D>(engine::Vector2{size, size});
    engine::SpriteRenderer& ring = Sprite(building, "Ring", "production_ring", {size * 1.05f, size * 1.05f}, {}, 2);
    engine::SpriteRenderer& picture = Sprite(building, "Picture", slot.Sprite, {size * 0.85f, size * 0.85f}, {}, 3);
    engine::SpriteRenderer& lock = Sprite(building, "Lock", "lock", {size * 0.45f, size * 0.45f}, {}, 4);
    engine::SpriteRenderer& badge =
        Sprite(building, "Surplus", "surplus_ok", {size * 0.3f, size * 0.3f}, {size * 0.38f, size * 0.38f, 0.0f}, 5);
    // A deficit is another sign (an exclamation mark on red), not the surplus arrow in red.
    auto* surplus =
        badge.GameObject().AddComponent<QuelLibrary::UI::SwitchTwoSprites>(&badge, "surplus_ok", "surplus_warn");
    // The dot of an affordable upgrade, across from the surplus badge.
    GameObject& dot = building.CreateChild("UpgradeDot");
    dot.AddComponent<engine::Transform>(engine::Vector3{-size * 0.38f, size * 0.38f, 0.0f});
    dot.AddComponent<engine::SpriteRenderer>("button_round", Look::Warn, 5)->SetSize({size * 0.2f, size * 0.2f});
    dot.SetActive(false);
    auto* progress = building.AddComponent<UI::ResourceFactoryProgressDisplay>(&ring);
    building.AddComponent<UI::ResourceFactoryRenderer>(UI::ResourceFactoryRenderer::Fields{
        surplus, &picture.GameObject(), &lock.GameObject(), progress});
    return dot;
}

}  // namespace

void BuildMap(GameScreens& screens) {
    const MapContent& content = screens.Content().Map;
    SceneHost& host = *screens.host;

    GameObject& world = screens.services.root->CreateChild("World");
    world.AddComponent<engine::Transform>();
    screens.world = &world;

    GameObject& cameraObject = world.CreateChild("MainCamera");
    cameraObject.AddComponent<engine::Transform>(engine::Vector3{0.0f, 0.0f, -10.0f});
    screens.camera = cameraObject.AddComponent<engine::Camera>(host.Screen(), content.CameraSize);
    auto* drag = cameraObject.AddComponent<QuelLibrary::UI::CameraDrag>(host.Input(), *screens.camera, content.MaxOffset);
    cameraObject.AddComponent<QuelLibrary::UI::CameraSize>(
        host.Input(), *screens.camera,
        QuelLibrary::UI::CameraSize::MinMax{content.MinCameraSize, content.MaxCameraSize}, content.ZoomSpeed);

    // Ground large enough for every camera position the limits allow.
    const float reach = content.MaxOffset * 2.0f + content.MaxCameraSize * 2.0f + 4.0f;
    Sprite(world, "Ground", content.Ground, {reach, reach * 1.3f}, {}, -10);

    GameObject& map = world.CreateChild("Map");
    map.AddComponent<engine::Transform>();
    std::vector<GameObject*> upgradeDots;
    for (std::size_t i = 0; i < content.Slots.size(); ++i)
        upgradeDots.push_back(&BuildPlot(map, i, content.Slots[i], content.BuildingSize));
    screens.map = &map;
    // The map is never dragged away to bare grass: the shown plots stay in sight, the outermost
    // one clear of the HUD with its booster cards and of the bottom bar, which lie over the
    // upper 350 and the lower 210 of the 1920 units of the view.
    std::vector<const GameObject*> plots;
    for (std::size_t i = 0; i < map.ChildCount(); ++i) plots.push_back(&map.Child(i));
    drag->KeepInSight(std::move(plots), 0.27f);

    // The unlock price of each locked building, on a tag under it. The tags are interface
    // drawn first, under the HUD and every window, and they let every press through to the map.
    GameObject& tags = Node(*screens.canvas, "PlotPrices", Fill());
    tags.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    std::vector<Game::UI::PlotPriceLabels::Entry> entries;
    for (std::size_t i = 0; i < map.ChildCount(); ++i) {
        GameObject& plot = map.Child(i);
        GameObject& tag = Panel(tags, fmt::format("PriceTag{:02}", i + 1),
                                Layout{{0, 0}, {0, 0}, {0.5f, 1.0f}, {0, 0}, {250, 76}}, "panel_dark", engine::Color::White(),
                                Look::PanelBorder)
                              .GameObject();
        Picture(tag, "Coin", At({0, 0.5f}, {52, 52}, {40, 0}), "coins");
        engine::Text& price = Label(tag, "Price", Inset(72, 4, 16, 4),
                                    Look::Style(Look::SmallSize, engine::HorizontalAlignment::Center, true), Look::Paper);
        tag.SetActive(false);
        entries.push_back({&plot, plot.Child(1).GetComponent<Game::UI::ResourceFactoryRenderer>(), &tag, &price});
    }
    tags.AddComponent<Game::UI::PlotPriceLabels>(*screens.camera, *screens.canvas->GetComponent<engine::Canvas>(),
                                       content.BuildingSize * 0.5f, std::move(entries));
    std::vector<Game::UI::PlotUpgradeDots::Entry> dots;
    for (std::size_t i = 0; i < map.ChildCount(); ++i) {
        dots.push_back({map.Child(i).Child(1).GetComponent<Game::UI::ResourceFactoryRenderer>(), upgradeDots[i]});
    }
    map.AddComponent<Game::UI::PlotUpgradeDots>(std::move(dots))
        ->Construct(screens.info->Factories(), screens.info->Currency().Coins());
    screens.resourceMap = map.AddComponent<Game::UI::ResourceMap>(&map);
    screens.tap = world.CreateChild("TapOnCraftResourceProduction")
                      .AddComponent<Game::UI::TapOnCraftResourceProduction>(host.Input(), *screens.camera);

    screens.services.windowCreator->SetTapOnCraftResourceProduction(screens.tap);
    screens.services.initializer->SetResourceMap(*screens.resourceMap);
}

}  // namespace Game::Scenes

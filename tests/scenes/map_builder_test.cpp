// The factory map through the host's input: which buildings show, the ring and surplus badge,
// and what counts as a tap on a building.

#include <gtest/gtest.h>

#include <chrono>

#include "app/game_info.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "production/consumption_resource.h"
#include "production/craft_resource.h"
#include "production/factory_resource.h"
#include "scenes/screen_finger.h"
#include "scenes/screens_world.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/map/resource_factory_renderer.h"
#include "screens/resource_window/craft_resource_window.h"
#include "ui/window_animation.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

class MapScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load();
        // Wood, researched: the first building stands on the map, locked.
        ResearchResource& wood = *world.Scene().Info().Researches().GetItem(1);
        wood.Add(wood.TargetPoints().Value());
        world.Settle();
    }
    engine::GameObject& Plot(int id) const { return world.Screens().map->Child(static_cast<std::size_t>(id - 1)); }
    UI::ResourceFactoryRenderer& Building(int id) const {
        return *Plot(id).Child(1).GetComponent<UI::ResourceFactoryRenderer>();
    }
    bool ResourceWindowOpen() const { return world.Screens().resourceWindow->GameObject().ActiveInHierarchy(); }
    engine::Vector2 OnScreen(int id) { return *Scenes::ScreenFinger(world.Screens(), world.host).BuildingOnScreen(id); }
    void Play() {
        while (!world.host.Idle()) world.Frames(1);
        world.Settle();
    }

    ScreensWorld world;
};

TEST_F(MapScreenTest, PlotsPastTheCatalogueAreHiddenAndEachBuildingIsItsResource) {
    const std::size_t resources = world.Scene().Info().Factories().Count();
    ASSERT_GT(world.Screens().map->ChildCount(), resources);
    for (std::size_t i = resources; i < world.Screens().map->ChildCount(); ++i)
        EXPECT_FALSE(world.Screens().map->Child(i).ActiveSelf()) << "plot " << i + 1;
    for (int id = 1; id <= static_cast<int>(resources); ++id)
        EXPECT_EQ(Building(id).Factory(), world.Scene().Info().Factories().GetItem(id));
}

TEST_F(MapScreenTest, ABuildingIsHiddenUntilResearchedThenLockedUntilBoughtThenOpen) {
    GameInfo& info = world.Scene().Info();
    // Wood researched is locked; stone, not researched yet, is hidden.
    EXPECT_TRUE(Plot(1).ActiveSelf());
    EXPECT_FALSE(Building(1).IsOpen());
    EXPECT_FALSE(Plot(2).ActiveSelf());

    ResearchResource& research = *info.Researches().GetItem(2);
    research.Add(research.TargetPoints().Value());
    EXPECT_TRUE(Plot(2).ActiveSelf());
    EXPECT_FALSE(Building(2).IsOpen());
    EXPECT_TRUE(Plot(2).Child(1).Child(2).ActiveSelf()) << "the padlock shows";

    info.Factories().GetItem(2)->Upgrade(1);
    EXPECT_TRUE(Building(2).IsOpen());
    EXPECT_FALSE(Plot(2).Child(1).Child(2).ActiveSelf()) << "the padlock goes";
    EXPECT_TRUE(Plot(2).Child(1).Child(1).ActiveSelf()) << "the building shows";
}

TEST_F(MapScreenTest, TheRingTellsTheDegreesStillOpenInTheCycle) {
    FactoryResource& wood = *world.Scene().Info().Factories().GetItem(1);
    wood.Upgrade(1);
    const engine::SpriteRenderer& ring = *Plot(1).Child(1).Child(0).GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(ring.GetMaterial().Name(), "ProductionRing");
    world.Frames(60);
    const float fraction = wood.ProductionProgress().CurrentTimeProduction() / wood.ProductionProgress().TimeProduction();
    ASSERT_TRUE(ring.GetMaterial().GetFloat("_Arc2").has_value());
    EXPECT_NEAR(*ring.GetMaterial().GetFloat("_Arc2"), 360.0f - 360.0f * fraction, 0.5f);
}

// Level 3 producing 10 per level against consumers taking 25: 6 merchants are a deficit, 5 not.
TEST_F(MapScreenTest, TheSurplusBadgeTurnsRedWhenConsumersAndMerchantsTakeMoreThanIsMade) {
    GameInfo& info = world.Scene().Info();
    const FactoryResource& wood = *info.Factories().GetItem(1);
    const ConsumptionResource& consumption = *world.Scene().WindowCreator().Find(1);
    info.Factories().GetItem(1)->Upgrade(3);
    // Consumers of wood raised until they take 25 units... or as close as their recipes allow.
    const auto& spending = consumption.SpendingCollection();
    ASSERT_FALSE(spending.empty());
    AutoTradeResource& merchants = consumption.AutoTrade();
    const engine::SpriteRenderer& badge = *Plot(1).Child(1).Child(3).GetComponent<engine::SpriteRenderer>();
    auto deficit = [&] {
        return 1LL * wood.CountProduction() * wood.Level() - consumption.Consumption() - merchants.ActiveMerchants() < 0;
    };
    // Merchants one by one until the badge must flip, then one back.
    while (!deficit()) {
        merchants.Upgrade();
        while (merchants.ActiveMerchants() < merchants.Level()) merchants.AddActiveMerchants();
    }
    // A sign of its own, not the surplus arrow in another colour.
    EXPECT_EQ(badge.Sprite(), "surplus_warn");
    merchants.SubActiveMerchants();
    EXPECT_FALSE(deficit());
    EXPECT_EQ(badge.Sprite(), "surplus_ok");
}

// A locked building shows its padlock and the price that unlocks it, under it, and no surplus
// sign (it makes nothing); bought, the tag goes and the sign comes.
TEST_F(MapScreenTest, ALockedBuildingShowsItsUnlockPriceAndNoSurplusSign) {
    FactoryResource& wood = *world.Scene().Info().Factories().GetItem(1);
    engine::GameObject& tag = *world.Find("PriceTag01");
    engine::GameObject& badge = *world.Find("Surplus", &Plot(1));
    world.Frames(1);
    ASSERT_TRUE(tag.ActiveInHierarchy());
    EXPECT_FALSE(badge.ActiveInHierarchy());
    EXPECT_EQ(world.Find("Price", &tag)->GetComponent<engine::Text>()->GetText(), wood.PriceUpgrade().Value().ToString());
    // Just under the building, wherever the camera is.
    const engine::Vector2 building = OnScreen(1);
    const engine::Rect rect = tag.GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.x + rect.width / 2, building.x, 1.0f);
    EXPECT_LT(rect.y + rect.height, building.y);
    EXPECT_GT(rect.y + rect.height, building.y - 200.0f);
    // A plot not yet researched has no tag.
    EXPECT_FALSE(world.Find("PriceTag02")->ActiveInHierarchy());

    wood.Upgrade(1);
    world.Frames(1);
    EXPECT_FALSE(tag.ActiveInHierarchy());
    EXPECT_TRUE(badge.ActiveInHierarchy());
}

// The map moves only under the finger: the wheel and a drag over a window (the research list
// here) leave the camera where it was; a drag across the map stops with its plots in sight.
TEST_F(MapScreenTest, WindowsKeepTheWheelAndDragsAndTheMapKeepsItsPlotsInSight) {
    engine::Camera& camera = *world.Screens().camera;
    const engine::Vector3 position = camera.GetTransform().Position();
    const float size = camera.OrthographicSize();
    // Opened directly: a new game's tutorial holds the bottom bar.
    world.Find("ResearchWindow")->GetComponent<QuelLibrary::UI::IWindowAnimation>()->Open();
    world.Settle();
    ASSERT_TRUE(world.Find("ResearchWindow")->ActiveInHierarchy());
    engine::Input& input = world.host.Input();
    for (int notch = 0; notch < 5; ++notch) {
        input.BeginFrame();
        input.PointerMove({540, 960});
        input.Scroll(1.0f);
        world.host.Route();
        world.app->Frame(ScreensWorld::FrameTime);
    }
    world.host.QueueDrag({540, 800}, {540, 1500});
    Play();
    EXPECT_EQ(camera.OrthographicSize(), size);
    EXPECT_EQ(camera.GetTransform().Position().y, position.y);
    world.Find("ResearchWindow")->GetComponent<QuelLibrary::UI::IWindowAnimation>()->Close();
    world.Settle();

    // Over the map the wheel zooms.
    input.BeginFrame();
    input.PointerMove({540, 960});
    input.Scroll(0.4f);
    world.host.Route();
    world.app->Frame(ScreensWorld::FrameTime);
    EXPECT_LT(camera.OrthographicSize(), size);

    // Dragged again and again toward the corner: the wood building (the one shown) stays in sight.
    for (int drag = 0; drag < 6; ++drag) {
        world.host.QueueDrag({200, 1700}, {1000, 300});
        Play();
    }
    const engine::Vector2 wood = OnScreen(1);
    EXPECT_GT(wood.x, 0.2f * 1080.0f);
    EXPECT_LT(wood.x, 0.8f * 1080.0f);
    EXPECT_GT(wood.y, 0.2f * 1920.0f);
    EXPECT_LT(wood.y, 0.8f * 1920.0f);
}

TEST_F(MapScreenTest, AQuickNearReleaseOnABuildingOpensItsWindow) {
    const engine::Vector2 point = OnScreen(1);
    world.host.QueueTap(point);
    Play();
    ASSERT_TRUE(ResourceWindowOpen());
    EXPECT_EQ(world.Screens().resourceWindow->Factory(), world.Scene().Info().Factories().GetItem(1));
}

struct TapCase {
    const char* name;
    float moveBy;        // pixels between press and release
    int heldMillis;      // between press and release
    bool opens;
};

class MapTapTest : public MapScreenTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(MapTapTest, OnlyAReleaseWithin50PixelsAnd300MillisecondsIsATap) {
    const TapCase c = GetParam();
    const engine::Vector2 point = OnScreen(1);
    engine::Input& input = world.host.Input();
    input.BeginFrame();
    input.PointerDown(point);
    world.host.Route();
    world.app->Frame(ScreensWorld::FrameTime);
    world.fake.clock.Advance(std::chrono::milliseconds(c.heldMillis));
    input.BeginFrame();
    input.PointerUp({point.x + c.moveBy, point.y});
    world.host.Route();
    world.app->Frame(ScreensWorld::FrameTime);
    world.Settle();
    EXPECT_EQ(ResourceWindowOpen(), c.opens) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, MapTapTest,
                         ::testing::Values(TapCase{"quick and near", 10.0f, 100, true},
                                           TapCase{"50 px away", 50.0f, 100, true},
                                           TapCase{"60 px away", 60.0f, 100, false},
                                           TapCase{"held 0.4 s", 0.0f, 400, false}));

TEST_F(MapScreenTest, APressThatStartsOnTheInterfaceOpensNothing) {
    // The bottom bar lies over the map's lower edge; a press there released over a building is no tap.
    engine::GameObject& bar = *world.Screens().bottomBar;
    const engine::Rect rect = bar.GetComponent<engine::RectTransform>()->ScreenRect();
    engine::Input& input = world.host.Input();
    input.BeginFrame();
    input.PointerDown({rect.x + 5, rect.y + 5});
    world.host.Route();
    world.app->Frame(ScreensWorld::FrameTime);
    input.BeginFrame();
    input.PointerUp(OnScreen(1));
    world.host.Route();
    world.app->Frame(ScreensWorld::FrameTime);
    world.Settle();
    EXPECT_FALSE(ResourceWindowOpen());
}

TEST_F(MapScreenTest, DraggingTheMapMovesTheCameraAndOpensNothing) {
    // Toward the one building shown (the camera stops short of leaving it behind).
    const engine::Vector3 before = world.Screens().camera->GetTransform().Position();
    world.host.QueueDrag({540, 1100}, {540, 700});
    Play();
    EXPECT_FALSE(ResourceWindowOpen());
    EXPECT_GT(world.Screens().camera->GetTransform().Position().y, before.y);
}

TEST_F(MapScreenTest, AFactoryWithoutItsRecordsIsRefusedWithALogLine) {
    // A factory the game state has no merchants, consumption or knowledge record of (a damaged
    // save and catalogue mismatch) is refused, not opened half-filled.
    Data::CraftResourceConfigData data;
    data.Id = 99;
    data.Name = "RESOURCE.WOOD";
    data.Icon = "resource_wood";
    data.CountProduction = 1;
    CraftResource stranger(CraftResourceSavedData{99, 0}, Data::CraftResourceConfig(data));
    FactoryResource factory(stranger, RecipeResourceProduction(), Data::FactoryResourceSavedData{99, 1},
                            world.fake.random);
    world.fake.log.Lines.clear();
    EXPECT_FALSE(world.Scene().WindowCreator().OpenWindow(factory));
    world.Settle();
    EXPECT_FALSE(ResourceWindowOpen());
    ASSERT_FALSE(world.fake.log.Lines.empty());
    EXPECT_NE(world.fake.log.Lines.back().find("resource 99 is refused"), std::string::npos);

    // The window itself refuses too, given a consumption record of another resource.
    ConsumptionResource& wood = const_cast<ConsumptionResource&>(*world.Scene().WindowCreator().Find(1));
    EXPECT_FALSE(world.Screens().resourceWindow->Open(factory, wood));
    world.Settle();
    EXPECT_FALSE(ResourceWindowOpen());
}

}  // namespace
}  // namespace Game::Testing

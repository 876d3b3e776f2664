#include "simulation/auto_player.h"
#include "simulation/scene_players.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/app_test_world.h"

namespace Game {
namespace {

// The autoplayer sells the warehouse through the factories' one sale operation: a built
// factory whose consumers are not built yet has its whole stock sold and announced.
TEST(AutoPlayerTest, SellsTheSurplusThroughTheFactorysSale) {
    Testing::AppWorld world;
    GameSceneSettings settings;
    Simulation::LetTheAutoplayerPlay(settings, false);
    GameScene& scene = world.Load(settings);
    FactoryResource& factory = *scene.Info().Factories().GetItem(1);
    factory.Upgrade(1);
    factory.Resource().Add(50);
    std::vector<Sale> sales;
    Subscription sold = factory.Sold.Subscribe([&](const Sale& sale) { sales.push_back(sale); });

    ASSERT_NE(Simulation::ModelPlayerOf(scene), nullptr);
    Simulation::ModelPlayerOf(scene)->Decide();

    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0].Units, 50);
    EXPECT_EQ(sales[0].Coins.ToString(), (ScientificNotation(50.0) * factory.SellPrice().Value()).ToString());
    EXPECT_EQ(Simulation::ModelPlayerOf(scene)->Counts().Sales, 1);
}

}  // namespace
}  // namespace Game

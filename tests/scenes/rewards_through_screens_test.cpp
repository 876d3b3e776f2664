// The through-the-screens autoplayer meets the start-up offers of a game left for two hours:
// it takes the time away with the window's take button, opens today's chest with a sponsored
// break, claims the daily bonus from the HUD, and never presses what a finger could not.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "app/game_info.h"
#include "app/game_scene.h"
#include "simulation/screen_auto_player.h"
#include "simulation/scene_simulation.h"
#include "core/state_tutorial.h"
#include "platform/directory_assets.h"
#include "rewards/free_daily_chest_config.h"
#include "support/content_dir.h"
#include "simulation/scene_players.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

class RewardsThroughScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("chainworks-rewards-through-screens-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    Simulation::SimulationOptions Options(bool autoplay, DateTime start) const {
        Simulation::SimulationOptions options;
        options.FrameSeconds = 1.0 / 30.0;
        options.DataPath = folder.string();
        options.ContentPath = ContentDir();
        options.ThroughScreens = true;
        options.Scene.Autoplay = autoplay;
        options.Start = start;
        return options;
    }

    std::filesystem::path folder;
};

TEST_F(RewardsThroughScreensTest, TheAutoplayerTakesEveryRewardOfAStartThroughItsWindow) {
    // A game past its tutorial with its first factory at level 3, saved and closed.
    const DateTime start = Simulation::SimulationOptions{}.Start;
    {
        Simulation::SceneSimulation first(Options(false, start));
        GameInfo& info = first.Scene().Info();
        info.StateTutorial().OnPassed();
        info.Factories().GetItem(1)->Upgrade(3);
        info.SaveData();
    }
    int chestGems = 0;
    const Platform::DirectoryAssets assets(ContentDir());
    const std::vector<FreeDailyChestConfig> chests = LoadFreeDailyChestConfigs(assets);
    for (const auto& entry : SelectFreeDailyChest(chests, 1).Content)
        if (entry.RewardData().RewardType() == RewardType::Gems) chestGems += entry.RewardData().Count();
    ASSERT_GT(chestGems, 0);

    // Opened again two hours later, with the autoplayer on.
    Simulation::SceneSimulation again(Options(true, start + 2h));
    GameInfo& info = again.Scene().Info();
    Simulation::ScreenAutoPlayer* player = Simulation::ScreenPlayerOf(again.Scene());
    ASSERT_NE(player, nullptr);
    const int gems = info.Currency().Gems().Value();
    again.Run(300.0);

    EXPECT_TRUE(player->Faults().empty()) << player->Faults().front();
    EXPECT_EQ(player->Counts().OfflineEarnings, 1);
    EXPECT_EQ(player->Counts().FreeChests, 1);
    EXPECT_EQ(info.FreeDailyChest().Day(), 2);
    EXPECT_EQ(info.Currency().Gems().Value(), gems + chestGems);
    EXPECT_EQ(player->Counts().DailyBonusClaims, 1);
    EXPECT_EQ(info.DailyBonus().DaysReceived(), 1);
}

}  // namespace
}  // namespace Game::Testing

// Ordinary situations that used to throw away a player's progress.
#include "app/app_test_world.h"

#include "app/save_report.h"
#include "persistence/key_value_previous_saved_game.h"
#include "persistence/starting_saved_data.h"
#include "rewards/accrual_reward_daily_bonus.h"

#include <climits>

namespace Game {
namespace {

using Testing::AppWorld;

// A wallet near the int limit: a gem reward stops at the limit instead of wrapping to a
// negative wallet that no save would accept again.
TEST(SaveRobustness, GemsNearTheLimitStopThereAndTheNextSaveIsWritten) {
    AppWorld world;
    Data::SavedData record = StartingSavedData().GetData();
    record.Currency.Gems = 2147483645;
    world.WriteSave(record);
    world.Load();
    GameInfo& info = world.Info();

    AccrualRewardDailyBonus accrual(info.Currency(), info.Researches(), info.Boosters());
    accrual.AccrueReward(RewardData<int>(RewardType::Gems, 5));
    EXPECT_EQ(info.Currency().Gems().Value(), INT_MAX);

    info.SaveData();
    EXPECT_EQ(info.LastSaveProblem(), std::nullopt);
    EXPECT_EQ(world.SavedFile().Currency.Gems, INT_MAX);
}

// A legacy entry dated two days ahead of the clock is converted once; after the first save
// the progress made since is what the next start loads.
TEST(SaveRobustness, ALegacySaveDatedInTheFutureIsConvertedOnceAndThePlayStays) {
    AppWorld world;
    Data::Previous::SavedDataPrevious legacy{};
    legacy.DateSaved = Game::Platform::ToFileTime(world.fake.clock.Now()) + 48LL * 3600 * 10000000;
    legacy.Gems = 30;
    legacy.Coins.Multiplier = 1.0;
    legacy.Coins.Coins = {1.5, 1};
    KeyValuePreviousSavedGame(world.fake.preferences, "SavedData").Save(legacy);

    world.Load();
    ASSERT_EQ(world.Info().Currency().Gems().Value(), 30);
    world.Info().Currency().Gems().Add(12);  // play
    world.fake.clock.Advance(std::chrono::minutes(5));
    world.Info().SaveData();

    world.Load();  // the next start
    EXPECT_EQ(world.Info().Currency().Gems().Value(), 42);
    EXPECT_FALSE(world.fake.preferences.HasKey("SavedData"));
}

// A quit save that fails is reported as such, with the reason, and the periodic saves that
// fail are shown once per streak.
TEST(SaveRobustness, FailedSavesAreReportedOncePerStreakAndAFailedQuitSaveIsNotSaved) {
    AppWorld world;
    world.Load();
    world.Info().SaveData();
    ASSERT_EQ(ReportQuitSave(world.Scene(), 0.0).ExitCode, 0);
    EXPECT_EQ(ReportQuitSave(world.Scene(), 0.0).Line.rfind("Saved. ", 0), 0u);
    EXPECT_EQ(TakeSaveFailureLine(world.Scene(), 0.0), std::nullopt);

    world.fake.files.FailEveryWrite = true;
    world.Info().SaveData();
    const std::optional<std::string> shown = TakeSaveFailureLine(world.Scene(), 60.0);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NE(shown->find("NOT saved: the save could not be written: no space left"), std::string::npos) << *shown;
    world.Info().SaveData();
    EXPECT_EQ(TakeSaveFailureLine(world.Scene(), 120.0), std::nullopt);  // same streak

    const QuitSaveReport quit = ReportQuitSave(world.Scene(), 120.0);
    EXPECT_EQ(quit.ExitCode, 1);
    EXPECT_EQ(quit.Line.rfind("NOT saved: the save could not be written: no space left. ", 0), 0u) << quit.Line;

    world.fake.files.FailEveryWrite = false;
    world.Info().SaveData();
    EXPECT_EQ(ReportQuitSave(world.Scene(), 0.0).ExitCode, 0);
    world.fake.files.FailEveryWrite = true;
    world.Info().SaveData();
    EXPECT_TRUE(TakeSaveFailureLine(world.Scene(), 180.0).has_value());  // a new streak
}

}  // namespace
}  // namespace Game

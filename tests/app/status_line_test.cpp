/*
 * Checks what a running scene reports as text: the status line built from a scene and the seconds
 * played, and the reporter that decides on each poll whether a line is due. The reporter remembers
 * what it has already said, so a test that polls keeps one reporter and passes it rising times.
 * Each scene comes from a fake world, whose save has to be written before the load.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/status_line.h"
#include "app_test_world.h"
#include "persistence/starting_saved_data.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

TEST(StatusLineTest, SaysTheCoinsWithTheirIncomeTheResearchAndTheOpenFactories) {
    AppWorld world;
    world.Load(GameSceneSettings{0.0, false});
    // One level opens one factory, which gives the "1" in "factories 1/N" below.
    world.Info().Factories().GetItem(1)->Upgrade(1);
    world.app->Frame(0.1f);
    const std::string line = StatusLine(world.Scene(), 125.0);
    // 125 seconds are 2 minutes and 5 seconds; the stamp drops the seconds.
    EXPECT_NE(line.find("[0:02]"), std::string::npos) << line;
    EXPECT_NE(line.find("/min)"), std::string::npos) << line;
    EXPECT_NE(line.find("researching"), std::string::npos) << line;
    EXPECT_NE(line.find("left"), std::string::npos) << line;
    EXPECT_NE(line.find("factories 1/" + std::to_string(world.Info().Factories().Count())), std::string::npos) << line;
}

TEST(StatusLineTest, TheFirstLineComesAfterTenSecondsThenOneAMinute) {
    AppWorld world;
    world.Load(GameSceneSettings{0.0, false});
    StatusReporter reporter;
    std::vector<double> printedAt;
    for (int tenth = 0; tenth <= 1400; ++tenth) {
        // Dividing a whole count gives exactly 10.0, 70.0 and 130.0, so the times can be compared
        // for equality; adding 0.1 at each step would drift.
        const double played = tenth / 10.0;
        if (!reporter.Poll(world.Scene(), played).empty()) printedAt.push_back(played);
    }
    EXPECT_EQ(printedAt, (std::vector<double>{10.0, 70.0, 130.0}));
}

TEST(StatusLineTest, AWelcomeBackLineWhenTheOfflineEarningsArePaid) {
    AppWorld world;
    Data::SavedData data = StartingSavedData().GetData();
    data.SystemData.DateSaved = Game::Platform::ToFileTime(world.fake.clock.Now() - 3h);
    world.WriteSave(data);
    world.Load(GameSceneSettings{0.0, false});
    StatusReporter reporter;
    EXPECT_TRUE(reporter.Poll(world.Scene(), 1.0).empty());
    world.Scene().OfflineEarnings().Open();
    // Copied while the window is open, because the expected line is built from it after the close.
    const OfflineEarnings::RewardData offer = *world.Scene().OfflineEarningsWindow().Offer();
    EXPECT_TRUE(reporter.Poll(world.Scene(), 2.0).empty()) << "nothing is paid while the offer waits";
    world.Scene().OfflineEarningsWindow().Close();
    const std::vector<std::string> lines = reporter.Poll(world.Scene(), 3.0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front(), WelcomeBackLine(offer));
    EXPECT_NE(lines.front().find("Welcome back"), std::string::npos);
    EXPECT_NE(lines.front().find("+" + offer.Coins.ToString() + " coins"), std::string::npos) << lines.front();
    EXPECT_NE(lines.front().find("40%"), std::string::npos) << lines.front();
    EXPECT_TRUE(reporter.Poll(world.Scene(), 4.0).empty()) << "said once";
}

}  // namespace
}  // namespace Game::Testing

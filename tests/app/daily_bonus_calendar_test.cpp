/*
 * Follows the daily bonus calendar from its content files to the claims of a running game. The
 * first tests load the shipped days and then deliberately broken ones, where the loader must throw
 * a CatalogueError naming the file at fault. The later ones start the whole scene, once with a
 * broken calendar swapped in, and then claim days on the fake clock or start from a save with a
 * given day count. The length of the calendar is read from the content, so adding days needs no
 * change here.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/daily_bonus_configs.h"
#include "app/game_initializer.h"
#include "app_test_world.h"
#include "persistence/starting_saved_data.h"
#include "production/catalogue_error.h"
#include "support/memory_assets.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

bool IsKnownRewardType(RewardType type) {
    const int value = static_cast<int>(type);
    // Accepts 1 to 4 and 51 to 54; 50 itself is excluded, as is everything between the two groups.
    return (value >= 1 && value <= 4) || (value > 50 && value <= 54);
}

// The shipped calendar, read through the game's own folder loader.
TEST(DailyBonusContentTest, TheShippedDaysAreACompleteCalendarOfRealRewards) {
    const Platform::DirectoryAssets assets(ContentDir());
    const std::vector<DailyBonusConfig> days = LoadDailyBonusConfigs(assets);
    // Fatal, because front() below needs at least one day.
    ASSERT_GE(days.size(), 7u);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const DailyBonusConfig& day = days[i];
        // Position and number must match, so the list is sorted and has neither gaps nor repeats.
        EXPECT_EQ(day.Day, static_cast<int>(i) + 1);
        EXPECT_FALSE(day.Icon.empty()) << day.Day;
        EXPECT_GT(day.Count, 0) << day.Day;
        ASSERT_FALSE(day.RewardDataCollection.empty()) << day.Day;
        for (const auto& entry : day.RewardDataCollection) {
            EXPECT_TRUE(IsKnownRewardType(entry.RewardData().RewardType())) << day.Day;
            EXPECT_GT(entry.RewardData().Count(), 0) << day.Day;
            EXPECT_FALSE(entry.Icon().empty()) << day.Day;
        }
    }
    // Rows are filled from the first one down, without an empty row between.
    EXPECT_EQ(days.front().Line, 1);
    for (std::size_t i = 1; i < days.size(); ++i) {
        // Together the two checks allow a step of 0 or 1: rows 1, 1, 2 pass, while 1, 3 or 2, 1
        // fail.
        EXPECT_GE(days[i].Line, days[i - 1].Line);
        EXPECT_LE(days[i].Line, days[i - 1].Line + 1);
    }
}

// Writes one day as JSON text. The rewards are pasted in unchecked, so a case can spoil just that
// part; the default is one valid reward of type 2 with a count of 5.
std::string Day(int day, const std::string& rewards = R"([{"_icon": "c", "_rewardData": {"_rewardType": 2, "_count": 5}}])") {
    return "{\"Day\": " + std::to_string(day) + ", \"Line\": 1, \"Type\": 0, \"Count\": 1, \"RewardDataCollection\": " +
           rewards + "}";
}

struct BadContentCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must be
    // unique.
    const char* name;
    std::map<std::string, std::string> files;
    // The file the message must name, and a part of the reason.
    std::string file;
    std::string reason;
};

class BadDailyBonusContentTest : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(BadDailyBonusContentTest, IsRefusedWithTheNameOfTheFileAtFault) {
    const BadContentCase& c = GetParam();
    MemoryAssets assets;
    assets.Texts = c.files;
    try {
        LoadDailyBonusConfigs(assets);
        // Reached only if the loader accepted the content. An exception of another type is not
        // caught below and fails the test too.
        FAIL() << "accepted";
    } catch (const CatalogueError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

// Each case has one fault, with valid files around it where the choice of file matters. In "Gap"
// days 1 and 3 exist, and since day 2 has no file to blame, the message names the file of day 3.
// In "Repeat" the later file, C, is at fault and the message also points to A, which had day 1
// first. "Empty" can name only the folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDailyBonusContentTest,
    ::testing::Values(
        BadContentCase{"Empty", {}, "DailyBonus/", "no days"},
        BadContentCase{"NotJson", {{"DailyBonus/D1.json", Day(1)}, {"DailyBonus/D2.json", "{\"Day\": 2,"}},
                       "DailyBonus/D2.json", "parse"},
        BadContentCase{"MissingDay", {{"DailyBonus/D1.json", "{\"Line\": 1}"}}, "DailyBonus/D1.json", "Day"},
        BadContentCase{"DayZero", {{"DailyBonus/D0.json", Day(0)}}, "DailyBonus/D0.json", "Day"},
        BadContentCase{"Gap", {{"DailyBonus/A.json", Day(1)}, {"DailyBonus/B.json", Day(3)}}, "DailyBonus/B.json",
                       "day 2 is missing"},
        BadContentCase{"Repeat", {{"DailyBonus/A.json", Day(1)}, {"DailyBonus/B.json", Day(2)}, {"DailyBonus/C.json", Day(1)}},
                       "DailyBonus/C.json", "also in DailyBonus/A.json"},
        BadContentCase{"NegativeCount",
                       {{"DailyBonus/D1.json", Day(1, R"([{"_rewardData": {"_rewardType": 1, "_count": -5}}])")}},
                       "DailyBonus/D1.json", "negative"},
        BadContentCase{"CountNotWhole",
                       {{"DailyBonus/D1.json", Day(1, R"([{"_rewardData": {"_rewardType": 2, "_count": 1.5}}])")}},
                       "DailyBonus/D1.json", "_count"},
        BadContentCase{"UnknownRewardType",
                       {{"DailyBonus/D1.json", Day(1, R"([{"_rewardData": {"_rewardType": 99, "_count": 5}}])")}},
                       "DailyBonus/D1.json", "_rewardType 99 is not a reward type"},
        BadContentCase{"UnknownCellType", {{"DailyBonus/D1.json", "{\"Day\": 1, \"Type\": 3}"}}, "DailyBonus/D1.json",
                       "Type"}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything from the shipped content except the calendar, which comes from memory.
class CalendarOverAssets final : public Platform::IAssets {
public:
    // Keeps a pointer, so the shipped assets must outlive this object.
    explicit CalendarOverAssets(const Platform::IAssets& shipped) : _shipped(&shipped) {}
    std::optional<std::string> LoadText(const std::string& path) const override {
        // rfind with position 0 matches only at the start of the path, so a "DailyBonus/" further
        // inside a path still goes to the shipped content.
        if (path.rfind("DailyBonus/", 0) == 0) return Calendar.LoadText(path);
        return _shipped->LoadText(path);
    }
    std::vector<std::string> List(const std::string& folder) const override {
        // Compared without the slash, so the folder is recognised whether or not the caller ends
        // it with one.
        if (folder.rfind("DailyBonus", 0) == 0) return Calendar.List(folder);
        return _shipped->List(folder);
    }
    MemoryAssets Calendar;

private:
    const Platform::IAssets* _shipped;
};

TEST(DailyBonusCalendarTest, BadDaysStopTheGameSceneAtStartUp) {
    AppWorld world;
    CalendarOverAssets assets(world.assets);
    assets.Calendar.Texts = {{"DailyBonus/Day1.json", Day(1)}, {"DailyBonus/Day3.json", Day(3)}};
    // Must happen before Load, which hands the services to the new application.
    world.services.assets = &assets;
    EXPECT_THROW(
        {
            try {
                world.Load();
            } catch (const CatalogueError& error) {
                // The inner handler checks the message and then rethrows; without the rethrow
                // EXPECT_THROW would see no exception and fail.
                EXPECT_NE(std::string(error.what()).find("DailyBonus/Day3.json"), std::string::npos) << error.what();
                throw;
            }
        },
        CatalogueError);
}

// A whole calendar claimed day after day: each claim waits its 480 minutes, the claim after the
// last day starts the calendar again at day 1, and every gem authored is paid once.
TEST(DailyBonusCalendarTest, ClaimingEveryDayPaysEachOnceAndStartsTheCalendarAgain) {
    AppWorld world;
    world.Load(GameSceneSettings{0.0, false});
    DailyBonusCalendar& calendar = world.Scene().Initializer().DailyBonus();
    const DailyBonusCollection& model = world.Info().DailyBonus();
    const int days = static_cast<int>(calendar.Configs().size());
    // Adds up the gems of the whole calendar beforehand, to be compared with the balance at the
    // end.
    int gems = 0;
    for (const DailyBonusConfig& day : calendar.Configs())
        for (const auto& entry : day.RewardDataCollection)
            if (entry.RewardData().RewardType() == RewardType::Gems) gems += entry.RewardData().Count();

    // A new game waits 20 minutes for its first claim.
    world.fake.clock.Advance(19min);
    EXPECT_FALSE(calendar.CanClaim());
    // A claim made too early returns no rewards and must leave the count of days untouched.
    EXPECT_TRUE(calendar.ReceiveReward().empty());
    EXPECT_EQ(model.TotalDaysReceived(), 0);

    // 19 min and 1 min 1 s together pass the 20-minute wait by one second.
    world.fake.clock.Advance(1min + 1s);
    for (int claim = 1; claim <= days; ++claim) {
        ASSERT_NE(calendar.DayOnOffer(), nullptr);
        EXPECT_EQ(calendar.DayOnOffer()->Day, claim);
        // Read before claiming, because a successful claim moves the offer on to the next day.
        const std::size_t entries = calendar.DayOnOffer()->RewardDataCollection.size();
        EXPECT_EQ(calendar.ReceiveReward().size(), entries) << claim;
        EXPECT_FALSE(calendar.CanClaim());
        EXPECT_TRUE(calendar.ReceiveReward().empty()) << "a second claim in the wait";
        // Runs after the last claim as well, so the checks below see the calendar with its wait
        // over.
        world.fake.clock.Advance(480min + 1s);
    }
    EXPECT_EQ(model.TotalDaysReceived(), days);
    // The running count returns to 0 after the last day while the total goes on: a calendar of
    // seven days would end with 0 and 7.
    EXPECT_EQ(model.DaysReceived(), 0);
    EXPECT_EQ(calendar.DayOnOffer()->Day, 1);
    // Holds only if the new game starts without gems and nothing but the calendar pays any, so a
    // day paid twice or skipped would show.
    EXPECT_EQ(world.Info().Currency().Gems().Value(), gems);
}

struct SavedCountCase {
    int saved;     // DaysReceived in the save; -1 stands for the calendar's length
    int expected;  // -1 stands for the saved value itself
};

class SavedDayCountTest : public ::testing::TestWithParam<SavedCountCase> {};

TEST_P(SavedDayCountTest, ACountPastTheCalendarStartsItAgainAtStartUp) {
    const SavedCountCase c = GetParam();
    AppWorld world;
    const int days = static_cast<int>(LoadDailyBonusConfigs(world.assets).size());
    // Turns the marker -1 into the real length, the first count that is already past the last day.
    const int saved = c.saved == -1 ? days : c.saved;
    // Starts from a new game's data, so the two day counts are the only difference from an
    // ordinary start.
    Data::SavedData data = StartingSavedData().GetData();
    data.DailyBonus.DaysReceived = saved;
    // A total of 40 must survive in each case, showing that only the running count is reset.
    data.DailyBonus.TotalDaysReceived = 40;
    // Written before Load, since the correction is expected while the scene starts.
    world.WriteSave(data);
    world.Load(GameSceneSettings{0.0, false});

    const int expected = c.expected == -1 ? saved : c.expected;
    EXPECT_EQ(world.Info().DailyBonus().DaysReceived(), expected);
    ASSERT_NE(world.Scene().Initializer().DailyBonus().DayOnOffer(), nullptr);
    // The count is the number of days already taken, so the offer is one further: a saved 3 offers
    // day 4, and a count reset to 0 offers day 1.
    EXPECT_EQ(world.Scene().Initializer().DailyBonus().DayOnOffer()->Day, expected + 1);
    EXPECT_EQ(world.Info().DailyBonus().TotalDaysReceived(), 40);
}

// Counts of 0 and 3 lie inside the calendar and are kept; its exact length and 1000 lie past the
// end and both become 0.
INSTANTIATE_TEST_SUITE_P(Cases, SavedDayCountTest,
                         ::testing::Values(SavedCountCase{0, -1}, SavedCountCase{3, -1}, SavedCountCase{-1, 0},
                                           SavedCountCase{1000, 0}));

}  // namespace
}  // namespace Game::Testing

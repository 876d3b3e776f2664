#include <gtest/gtest.h>

#include <chrono>

#include "simulation/auto_player.h"
#include "app/game_initializer.h"
#include "app_test_world.h"
#include "persistence/starting_saved_data.h"
#include "simulation/scene_players.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

// The moment written in the save file, or 0 when there is no file.
std::int64_t SavedMoment(AppWorld& world) {
    return world.HasSaveFile() ? world.SavedFile().SystemData.DateSaved : 0;
}

TEST(GameInitializerTest, PausingSavesEachTimeAndResumingSavesNothing) {
    AppWorld world;
    world.Load();
    world.app->Pause(true);
    const auto first = SavedMoment(world);
    EXPECT_EQ(first, Game::Platform::ToFileTime(world.fake.clock.Now()));

    world.fake.clock.Advance(5s);
    world.app->Pause(false);
    EXPECT_EQ(SavedMoment(world), first);
    world.app->Pause(true);
    EXPECT_EQ(SavedMoment(world), Game::Platform::ToFileTime(world.fake.clock.Now()));
}

TEST(GameInitializerTest, QuittingSavesTheLiveState) {
    AppWorld world;
    world.Load();
    world.Info().Currency().Gems().Add(7);
    world.app->Quit();
    EXPECT_EQ(world.SavedFile().Currency.Gems, 7);
}

// A start stopped before the start-up sequence ended (content a screen's builder could not
// use) leaves the player's file as it was, whatever pause or quit the host sends after it.
TEST(GameInitializerTest, NothingIsSavedBeforeTheStartUpSequenceHasRun) {
    AppWorld world;
    world.Load();
    auto* early = world.app->CreateObject("EarlyInitializer").AddComponent<GameInitializer>();
    early->Construct(world.Info());
    early->SetAutoSaveInterval(1.0);
    early->Update(2.0f);
    early->OnApplicationPause(true);
    early->OnApplicationQuit();
    EXPECT_FALSE(world.HasSaveFile());
}

struct PeriodicCase {
    double interval;
    double played;
    bool saved;
};

class PeriodicSaveTest : public ::testing::TestWithParam<PeriodicCase> {};

TEST_P(PeriodicSaveTest, SavesAfterTheIntervalOfPlay) {
    const PeriodicCase c = GetParam();
    AppWorld world;
    world.Load(GameSceneSettings{c.interval, false});
    const int frames = static_cast<int>(c.played * 10.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
        world.fake.clock.Advance(100ms);
        world.app->Frame(0.1f);
    }
    EXPECT_EQ(world.HasSaveFile(), c.saved);
    // Offline earnings measure from the moment of the last save.
    if (c.saved) {
        EXPECT_GT(SavedMoment(world), Game::Platform::ToFileTime(Testing::FakeClock::Start()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PeriodicSaveTest,
                         ::testing::Values(PeriodicCase{60.0, 59.5, false}, PeriodicCase{60.0, 60.5, true},
                                           PeriodicCase{0.0, 600.0, false}, PeriodicCase{-5.0, 600.0, false},
                                           PeriodicCase{10.0, 10.5, true}));

TEST(GameInitializerTest, EveryKnowledgeEntryPaysForTheFactoryOfItsOwnResource) {
    AppWorld world;
    Data::SavedData data = StartingSavedData().GetData();
    data.Factories.FactoryCollection = {{2, 1}};
    data.Knowledges.KnowledgesCollection = {{2, 3, 0}};
    data.Currency.KnowledgePoints = Data::ScientificNotationData(ScientificNotation(0));
    world.WriteSave(data);
    world.Load(GameSceneSettings{0.0, false});
    GameScene& scene = world.Scene();
    EXPECT_EQ(scene.Initializer().Knowledge().Count(), world.Info().Knowledges().Count());

    // Stone's factory ends a cycle (at most 5.5 s): its knowledge level 3 pays 15 points.
    for (int i = 0; i < 60; ++i) {
        world.fake.clock.Advance(100ms);
        world.app->Frame(0.1f);
    }
    EXPECT_DOUBLE_EQ(world.Info().Currency().KnowledgePoints().Value().ToDouble(), 15.0);
}

// The periodic save moves the save moment while the start-up offers wait their turn; the time
// away is still measured from the save the game was loaded from, up to the moment the game was
// back (the play before the window opens is play, not time away).
TEST(GameInitializerTest, APeriodicSaveBeforeTheOfferIsTakenDoesNotEatTheTimeAway) {
    AppWorld world;
    Data::SavedData data = StartingSavedData().GetData();
    data.SystemData.DateSaved = Game::Platform::ToFileTime(world.fake.clock.Now() - 30min);
    world.WriteSave(data);
    world.Load(GameSceneSettings{10.0, false});
    const auto loadedAt = Game::Platform::ToFileTime(world.fake.clock.Now());
    for (int i = 0; i < 150; ++i) {
        world.fake.clock.Advance(100ms);
        world.app->Frame(0.1f);
    }
    ASSERT_GT(SavedMoment(world), loadedAt);

    world.Scene().OfflineEarnings().Open();
    const auto* offer = world.Scene().OfflineEarningsWindow().Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_DOUBLE_EQ(offer->TotalSeconds, 30 * 60);
}

// A game closed (or killed) while the offline window is shown has its offer kept in the save,
// offered again at the next start, and cleared by the save that pays it.
TEST(GameInitializerTest, AnOfferNotTakenBeforeTheGameClosedIsOfferedAgainAndPaidOnce) {
    AppWorld world;
    Data::SavedData data = StartingSavedData().GetData();
    data.Tutorial = {false, 0};
    data.SystemData.DateSaved = Game::Platform::ToFileTime(world.fake.clock.Now() - 1h);
    world.WriteSave(data);
    world.Load(GameSceneSettings{0.0, false});
    ASSERT_EQ(world.Info().OfflineOffer().Reward().TotalSeconds, 3600);
    const ScientificNotation offered = world.Info().OfflineOffer().Reward().Coins;
    const ScientificNotation before = world.Info().Currency().Coins().Value();
    world.app->Quit();
    EXPECT_EQ(world.SavedFile().OfflineEarnings.Seconds, 3600) << "the quit keeps the offer";

    world.fake.clock.Advance(10s);
    world.Load(GameSceneSettings{0.0, false});
    ASSERT_EQ(world.Info().OfflineOffer().Reward().TotalSeconds, 3600) << "ten seconds away add nothing";
    world.Scene().OfflineEarnings().Open();
    ASSERT_NE(world.Scene().OfflineEarningsWindow().Offer(), nullptr);
    world.Scene().OfflineEarningsWindow().Close();
    const Data::SavedData paid = world.SavedFile();
    EXPECT_EQ(paid.OfflineEarnings.Seconds, 0) << "the save that pays clears the offer";
    EXPECT_EQ(paid.Currency.Coins.ToScn().ToString(), (before + offered).ToString());

    world.Load(GameSceneSettings{0.0, false});
    EXPECT_FALSE(world.Info().OfflineOffer().HasOffer());
    EXPECT_EQ(world.Info().Currency().Coins().Value().ToString(), (before + offered).ToString());
}

struct OfflineCase {
    std::chrono::seconds away;
    double minutes;  // effective minutes paid: 40 % of the time away, capped at two hours
};

class OfflineEarningsAtStartTest : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineEarningsAtStartTest, TheAutoplayerTakesWhatTheTimeAwayIsWorth) {
    const OfflineCase c = GetParam();
    AppWorld world;
    Data::SavedData data = StartingSavedData().GetData();
    data.SystemData.DateSaved = Game::Platform::ToFileTime(world.fake.clock.Now() - c.away);
    world.WriteSave(data);
    GameSceneSettings settings{0.0, false};
    Simulation::LetTheAutoplayerPlay(settings, false);
    world.Load(settings);
    world.app->Frame(0.01f);

    // No factory is open and no knowledge bought: the floors of the income calculators.
    const GameInfo& info = world.Info();
    EXPECT_DOUBLE_EQ(info.Currency().Coins().Value().ToDouble(), 15.0 + 12.0 * c.minutes);
    EXPECT_DOUBLE_EQ(info.Currency().KnowledgePoints().Value().ToDouble(), 55.0 + 60.0 * c.minutes);
    EXPECT_EQ(Simulation::ModelPlayerOf(world.Scene())->Counts().OfflineEarnings, c.minutes > 0 ? 1 : 0);
}

// A clock moved back before the save, or under a minute away, pays nothing and breaks nothing.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineEarningsAtStartTest,
                         ::testing::Values(OfflineCase{-3600s, 0.0}, OfflineCase{59s, 0.0}, OfflineCase{1800s, 12.0},
                                           OfflineCase{3 * 24h, 48.0}));

}  // namespace
}  // namespace Game::Testing

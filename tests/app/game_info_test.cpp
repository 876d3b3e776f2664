/*
 * Checks how the save record and the live models turn into each other: a start without a save,
 * saving and loading, a record that does not fit the catalogue, and the prestige reset. Tests
 * change the models through Info or write a record with WriteSave, then look at the file, the
 * models or both. UpgradePrestige writes the next run to the file but leaves the live models as
 * they were until the scene is loaded again, so between those two steps file and memory differ.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/game_initializer.h"
#include "app_test_world.h"
#include "localization/live/localization.h"
#include "persistence/starting_saved_data.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

TEST(GameInfoTest, WithoutASaveEveryModelStartsFromTheNewGameRecord) {
    AppWorld world;
    world.Load();
    GameInfo& info = world.Info();
    EXPECT_DOUBLE_EQ(info.Currency().Coins().Value().ToDouble(), 15.0);
    EXPECT_DOUBLE_EQ(info.Currency().KnowledgePoints().Value().ToDouble(), 55.0);
    EXPECT_EQ(info.Currency().Gems().Value(), 0);
    EXPECT_EQ(info.Prestige().Value(), 1.0);
    EXPECT_TRUE(info.StateTutorial().IsNeed());
    EXPECT_EQ(info.Factories().Count(), world.Scene().Scope().Configs().size());
    for (const FactoryResource& factory : info.Factories()) EXPECT_EQ(factory.Level(), 0) << factory.Id();
    // A new game counts as saved at its creation.
    EXPECT_EQ(info.SystemData().DateSaved, Game::Platform::ToFileTime(world.fake.clock.Now()));
    // The save moment above exists only in memory: loading a new game writes no file until
    // something saves.
    EXPECT_FALSE(world.HasSaveFile());
}

TEST(GameInfoTest, SavesDifferOnlyInTheirMomentAndKeepTheGameIdentity) {
    AppWorld world;
    world.Load();
    world.Info().SaveData();
    const Data::SavedData first = world.SavedFile();
    world.fake.clock.Advance(90s);
    world.Info().SaveData();
    Data::SavedData second = world.SavedFile();

    EXPECT_EQ(second.SystemData.DateSaved, Game::Platform::ToFileTime(world.fake.clock.Now()));
    EXPECT_NE(first.SystemData.DateSaved, second.SystemData.DateSaved);
    // The live game state knows the moment of its last save.
    EXPECT_EQ(world.Info().SystemData().DateSaved, second.SystemData.DateSaved);
    EXPECT_EQ(second.SystemData.LatestTime, second.SystemData.DateSaved);
    // With the two time fields made equal, one comparison of the JSON text covers the rest of the
    // record. A field that changes from save to save without a change in play would fail here.
    second.SystemData.DateSaved = first.SystemData.DateSaved;
    second.SystemData.LatestTime = first.SystemData.LatestTime;
    EXPECT_EQ(ToJson(first), ToJson(second));

    // A game loaded from the file keeps its identity in every later save.
    world.Load();
    EXPECT_EQ(world.Info().SystemData().Guid, first.SystemData.Guid);
    world.Info().SaveData();
    EXPECT_EQ(world.SavedFile().SystemData.Guid, first.SystemData.Guid);
}

TEST(GameInfoTest, AnIdTheAnalyticsAddBeforeASaveIsWrittenWithIt) {
    AppWorld world;
    world.Load();
    world.Info().Analytics().FirstUpgradedFactories.push_back(3);
    world.Info().SaveData();
    EXPECT_EQ(world.SavedFile().Analytics.FirstUpgradedFactories.Values, std::vector<int>{3});
}

// A record that disagrees with the catalogue: an unknown id is dropped, a missing entry starts
// from nothing, and neither stops the game from loading.
TEST(GameInfoTest, ASaveThatDisagreesWithTheCatalogueLoadsAndHealsOnTheNextSave) {
    AppWorld world;
    Data::SavedData data = StartingSavedData().GetData();
    // Factory 2 is known and comes back at level 4, while 999 is not in the catalogue. Factory 1
    // has no entry, so it must load at level 0.
    data.Factories.FactoryCollection = {{2, 4}, {999, 7}};
    data.Resources.ResourceCollection = {{1, 30}, {-5, 3}};
    data.Knowledges.KnowledgesCollection = {{999, 3, 2}};
    data.AutoTrade.AutoTradeCollection = {{1, 2, 5}};  // more active merchants than bought
    world.WriteSave(data);

    world.Load();
    GameInfo& info = world.Info();
    EXPECT_EQ(info.Factories().GetItem(2)->Level(), 4);
    EXPECT_EQ(info.Factories().GetItem(1)->Level(), 0);
    // The record claims five active merchants but only two bought, so the active count is cut to
    // two.
    EXPECT_EQ(info.AutoTrade().GetItem(1)->ActiveMerchants(), 2);
    info.SaveData();
    const Data::SavedData saved = world.SavedFile();
    // The save is built from the live models, not from the loaded record. Two factory entries went
    // in, one of them unknown; one entry for each live factory comes out.
    EXPECT_EQ(saved.Factories.FactoryCollection.size(), info.Factories().Count());
    for (const auto& factory : saved.Factories.FactoryCollection) EXPECT_NE(factory.Id, 999);
    for (const auto& knowledge : saved.Knowledges.KnowledgesCollection) EXPECT_NE(knowledge.Id, 999);
}

// The prestige reset keeps, field by field, what belongs to the player for good.
TEST(GameInfoTest, UpgradePrestigeWritesANewRunThatKeepsWhatThePlayerOwnsForGood) {
    AppWorld world;
    world.Load();
    GameInfo& info = world.Info();
    info.Currency().Coins().Add(5000);
    info.Currency().Gems().Add(12);
    info.Currency().KnowledgePoints().Add(300);
    info.Researches().GetItem(1)->Add(ScientificNotation(1000));
    info.Researches().ResearchLevel().Upgrade();
    info.Factories().GetItem(1)->Upgrade(3);
    info.Resources().GetItem(2)->Add(40);
    info.Knowledges().GetItem(1)->Upgrade();
    info.AutoTrade().GetItem(1)->Upgrade();
    info.AutoBuilding().GetItem(1)->Upgrade();
    info.AutoBuilding().AutoBuildingActivity().SetActive(false);
    info.Boosters().GetItem(BoosterType::Coin).Add(std::chrono::minutes(30));
    info.Analytics().FirstUpgradedFactories.push_back(1);
    info.StateTutorial().Upgrade(2);

    // Taken from the live models just before the reset, so it holds the changes made above. Fields
    // the player keeps are compared with this record, fields that begin anew with the starting
    // record.
    const Data::SavedData old = info.GetData();
    info.UpgradePrestige(2.5);
    const Data::SavedData next = world.SavedFile();
    const Data::SavedData start = StartingSavedData().GetData();

    // The fake clock stands still in this test, so a save moment cannot make the two system
    // records differ.
    EXPECT_EQ(next.SystemData, old.SystemData);
    EXPECT_EQ(next.Currency.Gems, 12);
    // The two currencies part here: the 5000 coins added above are lost, while the knowledge
    // points stay with the player.
    EXPECT_DOUBLE_EQ(next.Currency.Coins.ToScn().ToDouble(), start.Currency.Coins.ToScn().ToDouble());
    EXPECT_DOUBLE_EQ(next.Currency.KnowledgePoints.ToScn().ToDouble(), old.Currency.KnowledgePoints.ToScn().ToDouble());
    EXPECT_EQ(next.Prestige.Value, 2.5);
    EXPECT_EQ(next.Resources, start.Resources);
    // Research is split in the same way: the level reached by the upgrade above stays at 2, but
    // the progress of the single researches returns to the start.
    EXPECT_EQ(next.Researches.ResearchLevel, 2);
    EXPECT_EQ(next.Researches.ResearchCollection, start.Researches.ResearchCollection);
    EXPECT_EQ(next.Factories, start.Factories);
    EXPECT_EQ(next.AutoTrade, old.AutoTrade);
    EXPECT_EQ(next.AutoBuilding, old.AutoBuilding);
    EXPECT_EQ(next.Knowledges, old.Knowledges);
    EXPECT_EQ(next.Tutorial, old.Tutorial);
    EXPECT_EQ(next.Session, old.Session);
    EXPECT_EQ(next.DailyBonus, old.DailyBonus);
    EXPECT_EQ(next.FreeDailyChest, old.FreeDailyChest);
    EXPECT_EQ(next.DailyOffer, old.DailyOffer);
    EXPECT_EQ(next.Boosters, old.Boosters);
    EXPECT_EQ(next.Analytics.FirstUpgradedFactories.Values, old.Analytics.FirstUpgradedFactories.Values);
    // The live state is left alone; the reload builds the new run.
    EXPECT_EQ(info.Factories().GetItem(1)->Level(), 3);
}

TEST(GameInfoTest, TheReloadAfterAPrestigeResetRebuildsEverythingFromTheFile) {
    AppWorld world;
    world.Load();
    world.Info().Factories().GetItem(1)->Upgrade(2);
    world.Info().UpgradePrestige(1.5);
    world.app->LoadScene(GameScene::SceneNumber);
    world.app->ApplyPending();

    // Info is asked for again after ApplyPending, because the reload builds new models for the new
    // run.
    GameInfo& info = world.Info();
    EXPECT_EQ(info.Prestige().Value(), 1.5);
    EXPECT_EQ(info.Factories().GetItem(1)->Level(), 0);
    EXPECT_EQ(world.app->FindObjectsOfType<GameScene>().size(), 1u);
    // The earned prestige is rebuilt for the new run: nothing is open, nothing is earned.
    EXPECT_EQ(world.Scene().Scope().EarnedPrestige().Value(), 0.0);
    // With the prestige in every sell-price group.
    const FactoryResource& wood = *info.Factories().GetItem(1);
    // The new run has no booster and no knowledge bonus, so the prestige of 1.5 is the only factor
    // left between the original price and the value.
    EXPECT_DOUBLE_EQ(wood.SellPrice().Value().ToDouble(), wood.SellPrice().OriginalValue().ToDouble() * 1.5);
}

// Between the reset and the reload, the hooks that save (a pause, a quit) must not write the
// run that has just ended over the next one.
TEST(GameInfoTest, APauseOrQuitBeforeTheReloadKeepsThePrestigeResetInTheFile) {
    AppWorld world;
    world.Load();
    world.Info().Factories().GetItem(1)->Upgrade(2);
    world.Info().UpgradePrestige(1.5);
    world.fake.clock.Advance(std::chrono::seconds(5));
    // Pause and quit normally save the live state, which here still has factory 1 at level 2 and
    // the old prestige. Written now, it would replace the new run, and the next start would bring
    // the ended one back.
    world.app->Pause(true);
    world.app->Quit();
    const Data::SavedData saved = world.SavedFile();
    EXPECT_EQ(saved.Prestige.Value, 1.5);
    for (const auto& factory : saved.Factories.FactoryCollection) EXPECT_EQ(factory.Level, 0) << factory.Id;
    EXPECT_TRUE(world.Info().PrestigeResetWritten());
}

// The translation table is one of the run-long services: it is there from the first load and
// the reload after a prestige reset keeps that very object instead of building another.
TEST(GameInfoTest, TheTranslationTableLivesThroughTheReload) {
    using QuelLibrary::LocalizationSpace::Localization;
    AppWorld world;
    world.Load();
    const auto before = world.app->FindObjectsOfType<Localization>();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_TRUE(before.front()->GameObject().IsPersistent());
    EXPECT_EQ(Localization::Instance(), before.front());

    world.Info().UpgradePrestige(1.5);
    world.app->LoadScene(GameScene::SceneNumber);
    world.app->ApplyPending();
    const auto after = world.app->FindObjectsOfType<Localization>();
    ASSERT_EQ(after.size(), 1u);
    // The same address shows that no second table took its place, and the check below that this
    // one was not torn down on the way.
    EXPECT_EQ(after.front(), before.front());
    EXPECT_FALSE(after.front()->IsDestroyed());
    EXPECT_EQ(Localization::Instance(), before.front());
}

struct DistributionCase {
    bool coinBooster;
    bool researchBooster;
    double prestige;
    int bonusLevel;
};

class BoosterDistributionTest : public ::testing::TestWithParam<DistributionCase> {};

TEST_P(BoosterDistributionTest, SellPriceAndResearchSpeedCarryTheirBoosters) {
    const DistributionCase c = GetParam();
    AppWorld world;
    Data::SavedData data = StartingSavedData().GetData();
    data.Prestige.Value = c.prestige;
    // The third number is the bonus level. The entry has id 3 to match factory 3, whose sell price
    // is read below.
    data.Knowledges.KnowledgesCollection = {{3, 0, c.bonusLevel}};
    // An hour ahead of the fake clock, so the boosters are still running when the record is
    // loaded.
    const auto later = Game::Platform::ToFileTime(world.fake.clock.Now() + 1h);
    if (c.coinBooster) data.Boosters.Boosters.push_back({"Coin", later});
    if (c.researchBooster) data.Boosters.Boosters.push_back({"Research", later});
    world.WriteSave(data);
    world.Load();

    const FactoryResource& planks = *world.Info().Factories().GetItem(3);
    // The factors multiply, and each bonus level adds 5 %. The last case gives 2 * 3.0 * (1 + 0.05
    // * 4) = 7.2 times the original price; the third, without a coin booster, gives 2.5.
    const double expected = (c.coinBooster ? 2.0 : 1.0) * c.prestige * (1.0 + 0.05 * c.bonusLevel);
    EXPECT_DOUBLE_EQ(planks.SellPrice().Value().ToDouble(), planks.SellPrice().OriginalValue().ToDouble() * expected);
    // Prestige has no part in research speed: it is 4 in both booster cases, though their prestige
    // is 2.5 and 3.0.
    EXPECT_FLOAT_EQ(world.Scene().Scope().ResearchSpeed().Value(), c.researchBooster ? 4.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoosterDistributionTest,
                         ::testing::Values(DistributionCase{false, false, 1.0, 0}, DistributionCase{true, false, 1.0, 0},
                                           DistributionCase{false, true, 2.5, 0}, DistributionCase{true, true, 3.0, 4}));

}  // namespace
}  // namespace Game::Testing

// Every level bought level by level has a cap: a saved level above it loads as the cap (so a
// damaged save cannot stall the start), and at the cap nothing more can be bought.
#include "core/level_caps.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "automation/auto_building.h"
#include "automation/auto_trade_resource.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource.h"
#include "research/knowledge_resource.h"
#include "research/research_resource_level.h"
#include "research/test_catalogue.h"
#include "support/scripted_random.h"

namespace Game {
namespace {

// The members are public because the table's lambdas, which are not part of the class, reach them
// through a LevelCapsTest reference.
class LevelCapsTest : public ::testing::Test {
public:
    CraftResourceCollection resources{CraftResourceCollectionSavedData{}, Testing::MakeCatalogue({{1, 10, 10.0}})};
    // Refers into resources, so it must stay declared after it.
    CraftResource& first = *resources.GetItem(1);
    Testing::ScriptedRandom random;
};

// What one buyable level shows when loaded from a saved level and then bought once more.
struct Loaded {
    int Level;
    bool AtCap;
    // The level after one more purchase is tried; it equals Level when the cap blocks the
    // purchase.
    int AfterBuying;
};

// One row per kind of level. Load builds a new object from the saved level on each call, so no
// purchase carries over from one saved value to the next.
struct Capped {
    const char* Name;
    int Cap;
    std::function<Loaded(LevelCapsTest&, int saved)> Load;
};

TEST_F(LevelCapsTest, SavedLevelsAboveTheCapLoadAsTheCapAndNothingMoreIsBought) {
    const Capped kinds[] = {
        {"factory", LevelCaps::Factory,
         [](LevelCapsTest& t, int saved) {
             FactoryResource f(t.first, RecipeResourceProduction(), {1, saved}, t.random);
             // Level and cap state are copied before buying, because the upgrade changes the
             // object they are read from. The 0 is a filler that the return below replaces.
             const Loaded loaded{f.Level(), f.IsMaxLevel(), 0};
             // A factory throws when asked for more levels than it has left, so the purchase is
             // tried only with room for one. The other kinds are upgraded unconditionally and must
             // stay at the cap by themselves.
             if (f.LevelsToCap() >= 1) f.Upgrade(1);
             return Loaded{loaded.Level, loaded.AtCap, f.Level()};
         }},
        {"knowledge", LevelCaps::Knowledge,
         [](LevelCapsTest& t, int saved) {
             KnowledgeResource k({1, saved, 0}, t.first);
             const Loaded loaded{k.Level(), k.IsMaxLevel(), 0};
             k.Upgrade();
             return Loaded{loaded.Level, loaded.AtCap, k.Level()};
         }},
        {"knowledge bonus", LevelCaps::KnowledgeBonus,
         [](LevelCapsTest& t, int saved) {
             // Here the saved value goes into the third field, the bonus level, while the
             // knowledge level stays 0.
             KnowledgeResource k({1, 0, saved}, t.first);
             auto& bonus = k.KnowledgeResourceLevel();
             const Loaded loaded{bonus.Level(), bonus.IsMaxLevel(), 0};
             bonus.Upgrade();
             return Loaded{loaded.Level, loaded.AtCap, bonus.Level()};
         }},
        {"research", LevelCaps::Research,
         [](LevelCapsTest&, int saved) {
             ResearchResourceLevel r(saved);
             const Loaded loaded{r.Value(), r.IsMaxLevel(), 0};
             r.Upgrade();
             return Loaded{loaded.Level, loaded.AtCap, r.Value()};
         }},
        {"auto-building", LevelCaps::AutoBuilding,
         [](LevelCapsTest& t, int saved) {
             AutoBuilding a(t.first, {1, saved, saved});
             const Loaded loaded{a.Level(), a.IsMaxLevel(), 0};
             a.Upgrade();
             return Loaded{loaded.Level, loaded.AtCap, a.Level()};
         }},
        {"merchants", LevelCaps::AutoTrade,
         [](LevelCapsTest& t, int saved) {
             AutoTradeResource a(t.first, {1, saved, 0});
             const Loaded loaded{a.Level(), a.IsMaxLevel(), 0};
             a.Upgrade();
             return Loaded{loaded.Level, loaded.AtCap, a.Level()};
         }},
    };
    for (const Capped& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        // INT_MAX stands for a badly damaged save, where adding one would overflow. Cap + 1 is the
        // smallest value that must be lowered, and the cap itself must load unchanged.
        for (const int saved : {INT_MAX, kind.Cap + 1, kind.Cap}) {
            const Loaded loaded = kind.Load(*this, saved);
            EXPECT_EQ(loaded.Level, kind.Cap) << saved;
            EXPECT_TRUE(loaded.AtCap) << saved;
            EXPECT_EQ(loaded.AfterBuying, kind.Cap) << saved;
        }
        // One below the cap must load as it is and still allow a purchase, which shows that the
        // limit does not cut in a level early.
        const Loaded below = kind.Load(*this, kind.Cap - 1);
        EXPECT_EQ(below.Level, kind.Cap - 1);
        EXPECT_FALSE(below.AtCap);
        EXPECT_EQ(below.AfterBuying, kind.Cap);
    }
}

TEST_F(LevelCapsTest, AFactoryTakesAtMostTheLevelsLeftToItsCap) {
    FactoryResource factory(first, RecipeResourceProduction(), {1, LevelCaps::Factory - 3}, random);
    EXPECT_EQ(factory.LevelsToCap(), 3);
    // Asking for 4 levels with 3 left is refused as a whole: the factory does not take the 3 that
    // would fit, and its level stays put.
    EXPECT_THROW(factory.Upgrade(4), std::invalid_argument);
    EXPECT_EQ(factory.Level(), LevelCaps::Factory - 3);
    // Exactly the number left is accepted and lands on the cap.
    factory.Upgrade(3);
    EXPECT_TRUE(factory.IsMaxLevel());
}

}  // namespace
}  // namespace Game

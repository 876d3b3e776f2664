/*
 * Checks that a recipe multiplies its lines by a level and takes the goods from the stocks it
 * refers to, either in full or not at all. The cases cover a short ingredient, no ingredients, one
 * resource on two lines and needs too large for an int.
 */
#include "production/recipe_resource_production.h"

#include <gtest/gtest.h>

#include <climits>

#include "production/catalogue_builder.h"
#include "production/craft_resource.h"

namespace Game {
namespace {

using Testing::Resource;

TEST(RecipeResourceProduction, ChecksAndTakesLevelTimesEachLineOrNothing) {
    CraftResource wood({1, 12}, Resource(1));
    CraftResource coal({2, 5}, Resource(2));
    RecipeResourceProduction recipe({{wood, 4}, {coal, 2}});

    EXPECT_TRUE(recipe.IsEnoughtResource(2));   // needs 8 and 4
    EXPECT_FALSE(recipe.IsEnoughtResource(3));  // needs 12 and 6: coal is short

    // The 12 wood would cover its own line exactly, so spending line by line would take it before
    // finding the coal short.
    EXPECT_FALSE(recipe.TrySpendResource(3));
    EXPECT_EQ(wood.Value(), 12);
    EXPECT_EQ(coal.Value(), 5);

    EXPECT_TRUE(recipe.TrySpendResource(2));
    EXPECT_EQ(wood.Value(), 4);
    EXPECT_EQ(coal.Value(), 1);
}

TEST(RecipeResourceProduction, AnEmptyRecipeAlwaysSuffices) {
    RecipeResourceProduction recipe;
    EXPECT_TRUE(recipe.IsEnoughtResource(1000));
    EXPECT_TRUE(recipe.TrySpendResource(1000));
}

TEST(RecipeResourceProduction, AResourceOnTwoLinesMustCoverBothBeforeAnythingIsTaken) {
    // 10 in stock, two lines of 6: each line alone would pass, together they cannot.
    CraftResource wood({1, 10}, Resource(1));
    RecipeResourceProduction recipe({{wood, 6}, {wood, 6}});
    EXPECT_FALSE(recipe.TrySpendResource(1));
    EXPECT_EQ(wood.Value(), 10);
    wood.Add(2);
    EXPECT_TRUE(recipe.TrySpendResource(1));
    EXPECT_EQ(wood.Value(), 0);
}

TEST(RecipeResourceProduction, ANeedBeyondTheIntRangeIsNeverMet) {
    // Even by a stock that has saturated at the largest int.
    CraftResource wood({1, INT_MAX}, Resource(1));
    RecipeResourceProduction recipe({{wood, 1000}});
    // The need is 3,000,000,000, which wrapped to 32 bits would turn negative and seem affordable.
    EXPECT_FALSE(recipe.TrySpendResource(3000000));
    EXPECT_EQ(wood.Value(), INT_MAX);
    // INT_MAX / 1000 is 2147483, so 2147483000 is taken and 647 stays.
    EXPECT_TRUE(recipe.TrySpendResource(INT_MAX / 1000));
    EXPECT_EQ(wood.Value(), INT_MAX - INT_MAX / 1000 * 1000);
}

}  // namespace
}  // namespace Game

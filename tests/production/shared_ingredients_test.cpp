// Two factories waiting for the same goods: when the goods arrive, one of them starts and takes
// every ingredient it needs before any other factory hears of a stock change, so a second
// factory can never start on stock the first is still about to take.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "production/catalogue_builder.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "support/scripted_random.h"

namespace Game {
namespace {

using Testing::Resource;

struct Case {
    std::string name;
    std::vector<Data::CraftResourceConfig> catalogue;
    std::vector<CraftResourceSavedData> stocks;
    std::vector<Data::FactoryResourceSavedData> levels;
    int arrivingResource;
    int arrivingCount;
    std::vector<int> expectedProducing;
    std::map<int, int> expectedStocks;
};

std::vector<Case> Cases() {
    // Windows 1 and steel 2 are raw; the house (3) takes steel then windows, the workshop (4)
    // windows then steel. Both wait for windows; six arrive, enough for one of them.
    Case houseAndWorkshop{"HouseAndWorkshopShareSixWindows",
                          {Resource(1), Resource(2), Resource(3, 1, 10, 1, {{2, 1}, {1, 6}}),
                           Resource(4, 1, 10, 1, {{1, 6}, {2, 1}})},
                          {{1, 0}, {2, 2}},
                          {{3, 1}, {4, 1}},
                          1,
                          6,
                          {3},
                          {{1, 0}, {2, 1}}};
    // Raw A 1, B 2, C 3; product 4 takes C, A and B; product 5 takes C and B. Two C, one A,
    // and the one B that arrives: only product 4 can be paid for.
    Case fourResources{"ThreeIngredientsAndAPartner",
                       {Resource(1), Resource(2), Resource(3), Resource(4, 1, 10, 1, {{3, 1}, {1, 1}, {2, 1}}),
                        Resource(5, 1, 10, 1, {{3, 1}, {2, 1}})},
                       {{1, 1}, {2, 0}, {3, 2}},
                       {{4, 1}, {5, 1}},
                       2,
                       1,
                       {4},
                       {{1, 0}, {2, 0}, {3, 1}}};
    return {houseAndWorkshop, fourResources};
}

class SharedIngredientsTest : public ::testing::TestWithParam<Case> {};

TEST_P(SharedIngredientsTest, OnlyAFactoryThatTookEveryIngredientStarts) {
    const Case& c = GetParam();
    Testing::ScriptedRandom random;
    CraftResourceCollection resources(CraftResourceCollectionSavedData{c.stocks}, c.catalogue);
    FactoryResourceCollection factories(Data::FactoryResourceCollectionSavedData{c.levels}, resources, random);
    for (const auto& level : c.levels)
        ASSERT_FALSE(factories.GetItem(level.Id)->ProductionProgress().IsProduces()) << "waits before the goods arrive";

    resources.GetItem(c.arrivingResource)->Add(c.arrivingCount);

    std::vector<int> producing;
    for (const auto& level : c.levels)
        if (factories.GetItem(level.Id)->ProductionProgress().IsProduces()) producing.push_back(level.Id);
    EXPECT_EQ(producing, c.expectedProducing);
    for (const auto& [id, count] : c.expectedStocks) EXPECT_EQ(resources.GetItem(id)->Value(), count) << "stock " << id;
}

INSTANTIATE_TEST_SUITE_P(Production, SharedIngredientsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Game

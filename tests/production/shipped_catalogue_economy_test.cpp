// The shipped catalogue read as a designer reads it: what one factory level earns per cycle
// (its output at the sell price) against what its ingredients would have sold for.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/directory_assets.h"
#include "production/craft_resource_catalogue.h"
#include "support/content_dir.h"
#include "support/memory_assets.h"

namespace Game {
namespace {

// The band content/Data/README.md promises: converting always pays, but never so much that
// the ingredients stop mattering.
constexpr double LowestMarkUp = 1.3;
constexpr double HighestMarkUp = 4.0;

struct Economy {
    std::map<int, int> Tier;       // 1 for a raw resource, else one more than its deepest ingredient
    std::map<int, double> Pay;     // coins one level's cycle of output sells for
    std::map<int, double> Inputs;  // coins the ingredients of that cycle would sell for
    std::map<int, std::string> Name;
};

Economy Read(const std::vector<Data::CraftResourceConfig>& catalogue) {
    Economy e;
    std::map<int, const Data::CraftResourceConfig*> byId;
    for (const auto& config : catalogue) byId[config.Id()] = &config;
    auto tierOf = [&](auto& self, int id) -> int {
        if (auto it = e.Tier.find(id); it != e.Tier.end()) return it->second;
        int deepest = 0;
        for (const auto& line : byId.at(id)->Recipe()) deepest = std::max(deepest, self(self, line.Id));
        return e.Tier[id] = deepest + 1;
    };
    for (const auto& config : catalogue) {
        tierOf(tierOf, config.Id());
        e.Name[config.Id()] = config.Name();
        e.Pay[config.Id()] = config.SellPrice().ToDouble() * config.CountProduction();
        double inputs = 0.0;
        for (const auto& line : config.Recipe())
            inputs += byId.at(line.Id)->SellPrice().ToDouble() * line.Count;
        e.Inputs[config.Id()] = inputs;
    }
    return e;
}

// Every rule the catalogue breaks, one line each.
std::vector<std::string> Problems(const Economy& e) {
    std::vector<std::string> problems;
    for (const auto& [id, inputs] : e.Inputs) {
        if (inputs == 0.0) continue;
        const double markUp = e.Pay.at(id) / inputs;
        if (markUp < LowestMarkUp || markUp > HighestMarkUp)
            problems.push_back(e.Name.at(id) + " marks up " + std::to_string(markUp));
    }
    std::map<int, double> lowest, highest;
    for (const auto& [id, tier] : e.Tier) {
        const double pay = e.Pay.at(id);
        lowest[tier] = lowest.contains(tier) ? std::min(lowest[tier], pay) : pay;
        highest[tier] = std::max(highest[tier], pay);
    }
    for (const auto& [tier, low] : lowest)
        if (highest.contains(tier - 1) && low <= highest[tier - 1])
            problems.push_back("tier " + std::to_string(tier) + " does not pay more than tier " +
                               std::to_string(tier - 1));
    return problems;
}

TEST(ShippedCatalogueEconomy, EveryProductMarksItsIngredientsUpWithinTheBandAndEachTierPaysMore) {
    Platform::DirectoryAssets assets(Testing::ContentDir());
    const Economy e = Read(LoadCraftResourceCatalogue(assets));
    ASSERT_GE(e.Tier.size(), 12u);
    EXPECT_GE(
        std::max_element(e.Tier.begin(), e.Tier.end(), [](auto& a, auto& b) { return a.second < b.second; })
            ->second,
        5);
    EXPECT_EQ(Problems(e), std::vector<std::string>{});
}

// The same rules catch each way a catalogue can go wrong: a product worth less than its
// ingredients, a mark-up far above the band, and a raw resource out-earning a product.
TEST(ShippedCatalogueEconomy, TheRulesCatchAMarkUpOutsideTheBandAndATierThatPaysLess) {
    auto entry = [](int id, int count, const std::string& sell, const std::string& recipe) {
        return R"({"Id":)" + std::to_string(id) + R"(,"Name":"R)" + std::to_string(id) + R"(","Icon":"i)" +
               std::to_string(id) + R"(","CountProduction":)" + std::to_string(count) +
               R"(,"ResearchPoints":10,"UpgradePrice":100,"SellPrice":)" + sell + R"(,"Recipe":)" + recipe +
               "}";
    };
    Testing::MemoryAssets assets;
    assets.Texts["Data/CraftResources/1.json"] = entry(1, 2, "5", "[]");                         // pays 10
    assets.Texts["Data/CraftResources/2.json"] = entry(2, 1, "30", "[]");                        // pays 30
    assets.Texts["Data/CraftResources/3.json"] = entry(3, 1, "9", R"([{"Id":1,"Count":2}])");    // 9 for 10
    assets.Texts["Data/CraftResources/4.json"] = entry(4, 1, "900", R"([{"Id":3,"Count":1}])");  // 100x
    EXPECT_EQ(Problems(Read(LoadCraftResourceCatalogue(assets))),
              (std::vector<std::string>{"R3 marks up 0.900000", "R4 marks up 100.000000",
                                        "tier 2 does not pay more than tier 1"}));

    assets.Texts["Data/CraftResources/3.json"] = entry(3, 1, "35", R"([{"Id":1,"Count":2}])");
    assets.Texts["Data/CraftResources/4.json"] = entry(4, 1, "100", R"([{"Id":3,"Count":1}])");
    EXPECT_EQ(Problems(Read(LoadCraftResourceCatalogue(assets))), std::vector<std::string>{});
}

}  // namespace
}  // namespace Game

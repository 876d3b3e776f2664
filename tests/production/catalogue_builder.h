/*
 * Builds one catalogue entry from a few numbers, so a test states only the values it depends on
 * and leaves the rest to defaults.
 */
#pragma once

#include <utility>
#include <vector>

#include "production/data/craft_resource_config.h"

namespace Game::Testing {

// Catalogue entries for tests: id, output per level, base upgrade price, sell price, recipe.
inline Data::CraftResourceConfig Resource(int id, int countProduction = 1, double upgradePrice = 10,
                                          double sellPrice = 1,
                                          std::vector<Data::RecipeConfigData> recipe = {},
                                          int researchPoints = 0) {
    Data::CraftResourceConfigData data;
    data.Id = id;
    // Name and icon derive from the id, so entries with different ids never share them: id 2 gives
    // RESOURCE_2 and resource_2.
    data.Name = "RESOURCE_" + std::to_string(id);
    data.Icon = "resource_" + std::to_string(id);
    data.CountProduction = countProduction;
    data.ResearchPoints = researchPoints;
    data.UpgradePrice = ScientificNotation(upgradePrice);
    data.SellPrice = ScientificNotation(sellPrice);
    data.Recipe = std::move(recipe);
    return Data::CraftResourceConfig(std::move(data));
}

}  // namespace Game::Testing

#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/scientific_notation.h"
#include "production/data/craft_resource_config.h"

namespace Game::Testing {

// A hand-made catalogue entry: only what the research and automation tests vary.
struct ResourceSpec {
    int Id = 0;
    int ResearchPoints = 0;
    double UpgradePrice = 10.0;
    std::vector<Data::RecipeConfigData> Recipe{};
    int CountProduction = 1;
    double SellPrice = 1.0;
};

inline std::vector<Data::CraftResourceConfig> MakeCatalogue(std::initializer_list<ResourceSpec> specs) {
    std::vector<Data::CraftResourceConfig> configs;
    for (const ResourceSpec& spec : specs) {
        Data::CraftResourceConfigData data;
        data.Id = spec.Id;
        data.Name = "resource." + std::to_string(spec.Id);
        data.CountProduction = spec.CountProduction;
        data.ResearchPoints = spec.ResearchPoints;
        data.UpgradePrice = ScientificNotation(spec.UpgradePrice);
        data.SellPrice = ScientificNotation(spec.SellPrice);
        data.Recipe = spec.Recipe;
        configs.emplace_back(std::move(data));
    }
    return configs;
}

// A big number as a double rounded to millionths, so amounts built by different sums of the
// same parts compare equal in tests.
inline double RoundedDouble(ScientificNotation value) { return std::round(value.ToDouble() * 1e6) / 1e6; }

}  // namespace Game::Testing

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/scientific_notation.h"

namespace Game::Data {

// One ingredient line of a recipe: the ingredient's resource id and the units of it that one
// cycle takes at factory level 1.
struct RecipeConfigData {
    int Id = 0;
    int Count = 0;

    bool operator==(const RecipeConfigData&) const = default;
};

// The plain form of one catalogue entry, as authoring tools produce it.
struct CraftResourceConfigData {
    int Id = 0;
    std::string Name;  // localization key of the display name
    std::string Icon;  // sprite name
    int CountProduction = 0;
    int ResearchPoints = 0;
    ScientificNotation UpgradePrice;
    ScientificNotation SellPrice;
    std::vector<RecipeConfigData> Recipe;
};

// One resource of the catalogue. Read-only while the game runs; the catalogue loader fills it.
class CraftResourceConfig {
public:
    // Every catalogue asset lives under this resource path, one file per resource.
    static constexpr std::string_view Path = "Data/CraftResources/";

    CraftResourceConfig() = default;
    explicit CraftResourceConfig(CraftResourceConfigData data) : _data(std::move(data)) {}

    // Copies every field of `data` (authoring tools use it; the running game does not).
    void Init(CraftResourceConfigData data) { _data = std::move(data); }

    int Id() const { return _data.Id; }
    const std::string& Name() const { return _data.Name; }
    const std::string& Icon() const { return _data.Icon; }
    int CountProduction() const { return _data.CountProduction; }
    int ResearchPoints() const { return _data.ResearchPoints; }
    ScientificNotation UpgradePrice() const { return _data.UpgradePrice; }
    ScientificNotation SellPrice() const { return _data.SellPrice; }
    const std::vector<RecipeConfigData>& Recipe() const { return _data.Recipe; }

private:
    CraftResourceConfigData _data;
};

}  // namespace Game::Data

// The game scene's content files: the shipped ones load, and each kind of fault is one error
// naming the file and the field.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/directory_assets.h"
#include "production/craft_resource_catalogue.h"
#include "scenes/scene_content.h"
#include "scenes/scene_file.h"
#include "support/content_dir.h"

namespace Game::Testing {
namespace {

using Scenes::SceneContentError;

// The shipped content with some files replaced.
class PatchedAssets final : public Platform::IAssets {
public:
    // A patch wins over the shipped file. A patch holding nullopt is returned as it is, which
    // makes a shipped file look missing; a path with no patch goes to the shipped folder
    // unchanged.
    std::optional<std::string> LoadText(const std::string& path) const override {
        // Lets a path with or without its extension find the same patch: "Scenes/Map" and
        // "Scenes/Map.json" both look up "Scenes/Map.json".
        const std::string key = path.size() > 5 && path.ends_with(".json") ? path : path + ".json";
        if (auto it = Patches.find(key); it != Patches.end()) return it->second;
        return _shipped.LoadText(path);
    }
    // Patches don't alter the listing: a file patched away is still listed, and a new one is not.
    std::vector<std::string> List(const std::string& folder) const override { return _shipped.List(folder); }

    // Keys need the .json ending, because the lookup adds it to any path that lacks it.
    std::map<std::string, std::optional<std::string>> Patches;

private:
    Platform::DirectoryAssets _shipped{ContentDir()};
};

// A file that can't be opened gives an empty string, not an error here; parsing that string then
// throws.
std::string Shipped(const std::string& path) {
    std::ifstream file(ContentDir() + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped file with one change made to its JSON.
std::string Edited(const std::string& path, const std::function<void(nlohmann::ordered_json&)>& edit) {
    // The ordered type keeps the keys in the file's order, so the edit is the only change to the
    // content.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(Shipped(path));
    edit(json);
    return json.dump();
}

TEST(SceneContentTest, TheShippedFilesLoad) {
    PatchedAssets assets;
    // Loaded first because the scene content is checked against it, for example for enough plots
    // and known icons.
    const auto catalogue = LoadCraftResourceCatalogue(assets);
    const Scenes::SceneContent content = Scenes::LoadSceneContent(assets, catalogue);
    EXPECT_GT(content.Map.Slots.size(), catalogue.size()) << "the map keeps plots for resources to come";
    EXPECT_EQ(content.Windows.MultiplierSteps, (std::vector<int>{1, 5, 10, 25, 50, 100}));
    EXPECT_GT(content.Splash.LogoFadeTime, 0.0f);
    EXPECT_TRUE(content.Sprites.contains("production_ring"));
    EXPECT_FALSE(content.Label("ResourceWindow.Level").empty());
}

struct FaultCase {
    const char* name;
    const char* file;
    // A function, so the shipped file is read and edited when the case runs, not when the list is
    // built; nullopt stands for a missing file.
    std::function<std::optional<std::string>()> text;
    // The path expected in the error, with list positions counted from zero; empty when the fault
    // is the whole file. It owns its text because one case builds the path at run time.
    std::string field;
};

class SceneContentFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SceneContentFaultTest, NamesTheFileAndTheField) {
    const FaultCase& c = GetParam();
    PatchedAssets assets;
    const auto catalogue = LoadCraftResourceCatalogue(assets);
    // Patched after the catalogue is loaded, so the fault can only show in the scene content.
    assets.Patches[c.file] = c.text();
    try {
        Scenes::LoadSceneContent(assets, catalogue);
        FAIL() << c.name << " was accepted";
    } catch (const SceneContentError& error) {
        EXPECT_EQ(error.File(), c.file) << c.name;
        EXPECT_EQ(error.Field(), c.field) << c.name << ": " << error.what();
        EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << "one line";
    }
}

// The expected field points at the first entry that breaks a rule. In the steps 1, 10, 5 the last
// is smaller than the one before it, hence MultiplierSteps[2]. The repeated sprite is appended, so
// its index equals the shipped count: with 40 sprites it would be Sprites[40].
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneContentFaultTest,
    ::testing::Values(
        FaultCase{"a missing map", "Scenes/Map.json", [] { return std::nullopt; }, ""},
        FaultCase{"a map that is not JSON", "Scenes/Map.json", [] { return std::string("{\"Camera\": "); }, "Camera"},
        FaultCase{"an unknown building sprite", "Scenes/Map.json",
                  [] { return Edited("Scenes/Map.json", [](auto& j) { j["Buildings"][3]["Sprite"] = "building_castle"; }); },
                  "Buildings[3].Sprite"},
        FaultCase{"fewer plots than resources", "Scenes/Map.json",
                  [] { return Edited("Scenes/Map.json", [](auto& j) { j["Buildings"].erase(j["Buildings"].begin() + 5, j["Buildings"].end()); }); },
                  "Buildings"},
        FaultCase{"a camera size out of its limits", "Scenes/Map.json",
                  [] { return Edited("Scenes/Map.json", [](auto& j) { j["Camera"]["Size"] = 40.0; }); }, "Camera.Size"},
        FaultCase{"a plot without its position", "Scenes/Map.json",
                  [] { return Edited("Scenes/Map.json", [](auto& j) { j["Buildings"][0].erase("X"); }); }, "Buildings[0].X"},
        FaultCase{"a fade time that is text", "Scenes/Splash.json",
                  [] { return Edited("Scenes/Splash.json", [](auto& j) { j["LogoFadeTime"] = "slow"; }); }, "LogoFadeTime"},
        FaultCase{"an unknown logo sprite", "Scenes/Splash.json",
                  [] { return Edited("Scenes/Splash.json", [](auto& j) { j["LogoSprite"] = "logo_old"; }); }, "LogoSprite"},
        FaultCase{"multiplier steps that do not grow", "Scenes/Windows.json",
                  [] { return Edited("Scenes/Windows.json", [](auto& j) { j["MultiplierSteps"] = {1, 10, 5}; }); },
                  "MultiplierSteps[2]"},
        FaultCase{"an empty label", "Scenes/Labels.json",
                  [] { return Edited("Scenes/Labels.json", [](auto& j) { j["Labels"]["Hud.PerMinute"] = ""; }); },
                  "Labels.Hud.PerMinute"},
        FaultCase{"a sprite listed twice", "Scenes/Sprites.json",
                  [] { return Edited("Scenes/Sprites.json", [](auto& j) { j["Sprites"].push_back(j["Sprites"][0]); }); },
                  "Sprites[" + std::to_string(nlohmann::json::parse(Shipped("Scenes/Sprites.json"))["Sprites"].size()) + "].Name"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "a missing map" becomes
        // "a_missing_map". Case names must stay distinct after this change.
        std::string name = info.param.name;
        // The cast matters because isalnum is undefined for negative char values.
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(SceneContentTest, AResourceIconMissingFromTheSpriteListIsRefused) {
    PatchedAssets assets;
    auto catalogue = LoadCraftResourceCatalogue(assets);
    Data::CraftResourceConfigData data;
    data.Id = 2;
    data.Name = "RESOURCE.STONE";
    data.Icon = "resource_marble";
    data.CountProduction = 1;
    // Replaces the second entry instead of adding one, so the number of resources stays the same
    // and the plot count can't be the fault found.
    catalogue[1] = Data::CraftResourceConfig(data);
    try {
        Scenes::LoadSceneContent(assets, catalogue);
        FAIL() << "accepted";
    } catch (const SceneContentError& error) {
        EXPECT_EQ(error.Field(), "Icon");
        // The field is only "Icon", with no index, so the message has to carry the sprite's name
        // to show which resource is wrong.
        EXPECT_NE(std::string(error.what()).find("resource_marble"), std::string::npos);
    }
}

}  // namespace
}  // namespace Game::Testing

/*
 * Turns the JSON files of the scene into one checked SceneContent. The sprite names are read
 * first, because the resource icons and the splash and map files are checked against them. Values
 * are range-checked as they are read, and rules that span several values are checked right after.
 * Any problem ends the load with an error naming the file and field, so a caller gets complete
 * content or none.
 */
#include "scenes/scene_content.h"

#include <fmt/format.h>

#include "production/data/craft_resource_config.h"
#include "scenes/scene_file.h"

namespace Game::Scenes {

// The returned reference points into Labels, so it is valid only while this content and that entry
// live. Using find keeps a misspelled role an error; it does not become an empty label.
const std::string& SceneContent::Label(const std::string& role) const {
    const auto it = Labels.find(role);
    if (it == Labels.end()) throw SceneContentError("Scenes/Labels.json", role, "missing");
    return it->second;
}

std::set<std::string> LoadSpriteNames(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Scenes/Sprites.json");
    const SceneField list = file.Root()["Sprites"];
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const SceneField name = list[i]["Name"];
        // A set's insert reports false in second when the name is already there, which is how a
        // duplicate is caught.
        if (!names.insert(name.String()).second) name.Fail(fmt::format("\"{}\" is listed twice", name.String()));
    }
    return names;
}

SplashContent LoadSplashContent(const Platform::IAssets& assets, const std::set<std::string>& sprites) {
    const SceneFile file(assets, "Scenes/Splash.json", &sprites);
    const SceneField root = file.Root();
    return SplashContent{root["LogoFadeTime"].Float(0.05f, 10.0f), root["LogoSprite"].Sprite()};
}

namespace {

MapContent LoadMap(const Platform::IAssets& assets, const std::set<std::string>& sprites,
                   const std::vector<Data::CraftResourceConfig>& catalogue) {
    const SceneFile file(assets, "Scenes/Map.json", &sprites);
    const SceneField root = file.Root();
    MapContent map;
    const SceneField camera = root["Camera"];
    map.CameraSize = camera["Size"].Float(1.0f, 100.0f);
    map.MinCameraSize = camera["MinSize"].Int(1, 100);
    // The minimum just read is the lower bound here, so MinSize must be read first: with MinSize
    // 4, a MaxSize of 3 is rejected and 4 is accepted.
    map.MaxCameraSize = camera["MaxSize"].Int(map.MinCameraSize, 100);
    if (map.CameraSize < map.MinCameraSize || map.CameraSize > map.MaxCameraSize)
        camera["Size"].Fail("outside MinSize to MaxSize");
    map.ZoomSpeed = camera["ZoomSpeed"].Float(0.0f, 1000.0f);
    map.MaxOffset = camera["MaxOffset"].Float(0.0f, 1000.0f);
    map.BuildingSize = root["BuildingSize"].Float(0.1f, 100.0f);
    map.Ground = root["Ground"].Sprite();
    // The order of entries is meaningful, since a plot's position in the list ties it to a
    // resource id. With 10 plots, ids 1 to 10 pass the check below and 11 fails; id 0 needs the
    // separate lower test, as it is not greater than the plot count.
    const SceneField plots = root["Buildings"];
    for (std::size_t i = 0; i < plots.Size(); ++i) {
        const SceneField plot = plots[i];
        map.Slots.push_back({{plot["X"].Float(-1000.0f, 1000.0f), plot["Y"].Float(-1000.0f, 1000.0f)},
                             plot["Sprite"].Sprite()});
    }
    // Plot i is resource i + 1: a resource past the last plot would have no building.
    for (const auto& config : catalogue)
        if (config.Id() < 1 || static_cast<std::size_t>(config.Id()) > map.Slots.size())
            plots.Fail(fmt::format("{} plots, but the catalogue has resource {} ({})", map.Slots.size(),
                                   config.Id(), config.Name()));
    return map;
}

WindowsContent LoadWindows(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Scenes/Windows.json");
    const SceneField root = file.Root();
    WindowsContent windows;
    windows.SlideTime = root["SlideTime"].Float(0.01f, 5.0f);
    const SceneField steps = root["MultiplierSteps"];
    for (std::size_t i = 0; i < steps.Size(); ++i) {
        const int step = steps[i].Int(1, 1000000);
        // Steps must grow strictly: 1, 10, 100 passes, while 1, 10, 10 fails at the third. The
        // empty test comes first because back() on an empty vector is undefined.
        if (!windows.MultiplierSteps.empty() && step <= windows.MultiplierSteps.back())
            steps[i].Fail("steps must grow");
        windows.MultiplierSteps.push_back(step);
    }
    if (windows.MultiplierSteps.empty()) steps.Fail("no steps");
    // This field is optional; when it is absent the struct's default of false stays.
    if (root.Has("MultiplierMax")) windows.MultiplierMax = root["MultiplierMax"].Bool();
    return windows;
}

std::map<std::string, std::string> LoadLabels(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Scenes/Labels.json");
    const SceneField root = file.Root()["Labels"];
    std::map<std::string, std::string> labels;
    // Any role is accepted here, so a role the screens need but the file lacks shows up only when
    // Label is called.
    for (const std::string& role : root.Keys()) labels[role] = root[role].String();
    return labels;
}

}  // namespace

SceneContent LoadSceneContent(const Platform::IAssets& assets, const std::vector<Data::CraftResourceConfig>& catalogue) {
    SceneContent content;
    content.Sprites = LoadSpriteNames(assets);
    // The catalogue comes already loaded from elsewhere, so its icons are checked by hand here,
    // and the error names the resource's own config, not a scene file.
    for (const auto& config : catalogue)
        if (!content.Sprites.contains(config.Icon()))
            throw SceneContentError(std::string(Data::CraftResourceConfig::Path) + config.Name(), "Icon",
                                    fmt::format("unknown sprite \"{}\" (not in Scenes/Sprites.json)", config.Icon()));
    content.Splash = LoadSplashContent(assets, content.Sprites);
    content.Map = LoadMap(assets, content.Sprites, catalogue);
    content.Windows = LoadWindows(assets);
    content.Labels = LoadLabels(assets);
    return content;
}

}  // namespace Game::Scenes

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets/geometry.h"
#include "scenes/scene_content_error.h"

namespace Game::Platform {
class IAssets;
}
namespace Game::Data {
class CraftResourceConfig;
}

namespace Game::Scenes {

// content/Scenes/Splash.json
struct SplashContent {
    float LogoFadeTime = 1.0f;
    std::string LogoSprite;
};

// One building plot of the map, in world units. Plot i stands for resource i + 1.
struct MapSlot {
    engine::Vector2 Position;
    std::string Sprite;
};

// content/Scenes/Map.json
struct MapContent {
    float CameraSize = 8.0f;
    int MinCameraSize = 4;
    int MaxCameraSize = 14;
    float ZoomSpeed = 10.0f;
    float MaxOffset = 10.0f;
    float BuildingSize = 2.0f;
    std::string Ground;
    std::vector<MapSlot> Slots;
};

// content/Scenes/Windows.json
struct WindowsContent {
    // Seconds a sliding window takes to come in or go out.
    float SlideTime = 0.35f;
    std::vector<int> MultiplierSteps;
    // The cycle ends with Max: as many levels as the coins buy.
    bool MultiplierMax = false;
};

// Everything the game scene's own screens read from content. Other screens read their own
// files with SceneFile (scenes/scene_file.h).
struct SceneContent {
    std::set<std::string> Sprites;
    SplashContent Splash;
    MapContent Map;
    WindowsContent Windows;
    // Authored labels by role ("Hud.Research" -> translation key), content/Scenes/Labels.json.
    std::map<std::string, std::string> Labels;

    // The key of a label role; a role the file lacks is a builder's mistake and throws.
    const std::string& Label(const std::string& role) const;
};

// The sprite names of content/Scenes/Sprites.json.
std::set<std::string> LoadSpriteNames(const Platform::IAssets& assets);
SplashContent LoadSplashContent(const Platform::IAssets& assets, const std::set<std::string>& sprites);

// Reads and checks every file above. `catalogue` is the loaded resource catalogue: the map
// needs a plot for each resource and every resource icon must be a known sprite.
SceneContent LoadSceneContent(const Platform::IAssets& assets, const std::vector<Data::CraftResourceConfig>& catalogue);

}  // namespace Game::Scenes

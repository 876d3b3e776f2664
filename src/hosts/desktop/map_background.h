#pragma once

#include <string>

#include "engine/widgets/geometry.h"
#include "hosts/desktop/art_loader.h"

namespace Game::Platform {
class IAssets;
}

namespace Game::Desktop {

// The colour of the map's background, shown in the letterbox bars and wherever the map has
// no ground: Scenes/Map.json's "BackgroundColor" ("#RRGGBB") when it gives one, else the mean
// colour of the map's ground art, else a plain grass green.
engine::Color MapBackground(const Platform::IAssets& assets, const ArtLoader& art);

// The sprite of the map's ground (Scenes/Map.json's "Ground"), which tiles seamlessly.
std::string MapGround(const Platform::IAssets& assets);
// World units one tile of the ground covers.
inline constexpr float GroundTileUnits = 4.0f;

}  // namespace Game::Desktop

/*
 * Chooses the map's ground sprite and background colour from Scenes/Map.json, with a fallback at
 * each step. A missing file, malformed JSON or a value of the wrong type leads to the next choice
 * instead of an error. Nothing is cached: each call reads the file again.
 */
#include "hosts/desktop/map_background.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/widgets/rich_text.h"
#include "platform/assets.h"

namespace Game::Desktop {
namespace {

constexpr engine::Color Grass{0.42f, 0.62f, 0.36f, 1.0f};

// Each pixel counts by its alpha, so one opaque and one fully transparent pixel average to the
// opaque one's colour.
std::optional<engine::Color> MeanColour(const ArtLoader& art, const std::string& sprite) {
    std::string error;
    SDL_Surface* surface = art.Load(sprite, 16, 16, error);
    if (surface == nullptr) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return std::nullopt;
    double r = 0, g = 0, b = 0, weight = 0;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, in bytes, because a surface may pad them beyond w * 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const double a = ((row[x] >> 24) & 0xFF) / 255.0;
            r += a * ((row[x] >> 16) & 0xFF);
            g += a * ((row[x] >> 8) & 0xFF);
            b += a * (row[x] & 0xFF);
            weight += a;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    // Wholly transparent art has no mean, and dividing by its weight would be a division by zero.
    if (weight <= 0.0) return std::nullopt;
    return engine::Color{static_cast<float>(r / weight / 255.0), static_cast<float>(g / weight / 255.0),
                         static_cast<float>(b / weight / 255.0), 1.0f};
}

nlohmann::json MapFile(const Platform::IAssets& assets) {
    const auto text = assets.LoadText("Scenes/Map.json");
    // With false as third argument the parser returns a discarded value instead of throwing. That
    // is no object, so callers get an empty one and can call find on it.
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    return json.is_object() ? json : nlohmann::json::object();
}

}  // namespace

std::string MapGround(const Platform::IAssets& assets) {
    const auto json = MapFile(assets);
    const auto name = json.find("Ground");
    return name != json.end() && name->is_string() ? name->get<std::string>() : "map_ground";
}

engine::Color MapBackground(const Platform::IAssets& assets, const ArtLoader& art) {
    const auto json = MapFile(assets);
    // A string that does not parse as a colour falls through to the mean.
    if (const auto colour = json.find("BackgroundColor"); colour != json.end() && colour->is_string())
        if (const auto parsed = engine::ParseHexColor(colour->get<std::string>())) return *parsed;
    return MeanColour(art, MapGround(assets)).value_or(Grass);
}

}  // namespace Game::Desktop

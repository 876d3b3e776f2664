/*
 * Finds a sprite's file in the art folder and decodes it into an SDL surface. Both public methods
 * go through Read, which checks the name, picks the file, decodes it and fills in the error on
 * each failure. NativeSize decodes the whole picture just to measure it, so it costs as much as a
 * load.
 */
#include "hosts/desktop/art_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <filesystem>

namespace Game::Desktop {
namespace {

// Sprite names are plain identifiers; anything that could leave the art folder is refused.
bool SafeName(const std::string& sprite) {
    if (sprite.empty() || sprite.size() > 128) return false;
    // The cast matters because isalnum is undefined for negative char values. Dots are refused
    // too, so a name carries no extension of its own.
    for (const char c : sprite)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

SDL_Surface* Read(const std::string& folder, const std::string& sprite, int w, int h, std::string& error) {
    if (!SafeName(sprite)) {
        error = "\"" + sprite + "\" is not a sprite name";
        return nullptr;
    }
    const std::string svg = folder + "/" + sprite + ".svg";
    const std::string png = folder + "/" + sprite + ".png";
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    const bool isSvg = std::filesystem::is_regular_file(svg, ignored);
    // The SVG wins when both files exist.
    const std::string& path = isSvg ? svg : png;
    if (!isSvg && !std::filesystem::is_regular_file(png, ignored)) {
        error = svg + " is missing";
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        error = path + " cannot be opened: " + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    // Width and height matter only for an SVG, and unless both are positive it is drawn at its own
    // size.
    if (isSvg)
        surface = w > 0 && h > 0 ? IMG_LoadSizedSVG_RW(file, w, h) : IMG_LoadSVG_RW(file);
    else
        surface = IMG_LoadPNG_RW(file);
    // The image loaders leave the stream open, so it is closed here, before the result is checked,
    // on success and failure alike.
    SDL_RWclose(file);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        error = path + " is not a readable picture" + (surface == nullptr ? std::string(": ") + IMG_GetError() : "");
        // A surface without any area counts as a failure and is freed here, since the caller gets
        // null.
        if (surface != nullptr) SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace

std::optional<ArtLoader::Size> ArtLoader::NativeSize(const std::string& sprite, std::string& error) const {
    SDL_Surface* surface = Read(_folder, sprite, 0, 0, error);
    if (surface == nullptr) return std::nullopt;
    // The size is copied out before the surface that holds it is freed.
    const Size size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

SDL_Surface* ArtLoader::Load(const std::string& sprite, int w, int h, std::string& error) const {
    return Read(_folder, sprite, w, h, error);
}

}  // namespace Game::Desktop

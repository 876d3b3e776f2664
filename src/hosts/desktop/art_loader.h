#pragma once

#include <optional>
#include <string>

struct SDL_Surface;

namespace Game::Desktop {

// Reads the game's art: content/Art/<sprite name>.svg, drawn at the pixel size asked for (a
// vector picture is sharp at every size), or <sprite name>.png at its own size.
class ArtLoader {
public:
    struct Size {
        int w = 0;
        int h = 0;
    };

    explicit ArtLoader(std::string artFolder) : _folder(std::move(artFolder)) {}

    const std::string& Folder() const { return _folder; }
    // The picture's own size (an SVG's width and height), or nothing when it cannot be read;
    // `error` then says why.
    std::optional<Size> NativeSize(const std::string& sprite, std::string& error) const;
    // The picture drawn at w x h pixels (an SVG is scaled uniformly to fit, a PNG comes at its
    // own size); 0 x 0 is its own size. Null when it cannot be read; `error` then says why. The caller frees it.
    SDL_Surface* Load(const std::string& sprite, int w, int h, std::string& error) const;

private:
    std::string _folder;
};

}  // namespace Game::Desktop

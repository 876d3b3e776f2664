#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "hosts/desktop/art_loader.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Game::Platform {
class ILog;
}

namespace Game::Desktop {

// Sprite textures, each drawn from its art once per size it is needed at. Sizes are rounded up
// to steps of about a fifth, so a widget that grows in an animation reuses a few textures
// instead of drawing its art anew every frame; the renderer scales the step down smoothly.
class SpriteCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        // The scale from the art's own size to the texture.
        float scale = 1.0f;
        // No pixel lets anything through: drawn without blending when untinted in alpha.
        bool opaque = false;
    };

    SpriteCache(SDL_Renderer& renderer, ArtLoader loader, Platform::ILog& log)
        : _renderer(&renderer), _loader(std::move(loader)), _log(&log) {}
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    // The art's own size; nothing for a sprite that is missing or unreadable (logged once).
    std::optional<ArtLoader::Size> NativeSize(const std::string& sprite);
    // A texture of the sprite at least `scale` times its own size; null when the sprite is
    // missing (logged once; the caller draws a placeholder).
    const Entry* Get(const std::string& sprite, float scale);

    // A texture of the sprite drawn at exactly w x h pixels (an SVG keeps its aspect, so it may
    // come smaller), which the renderer copies without scaling. Made only for a size asked for
    // in the frame before too, and only a few a frame: a size passing by in an animation takes
    // the nearest step of Get instead. Null until made.
    const Entry* Exact(const std::string& sprite, int w, int h);
    // Whether that texture is made; never makes it.
    bool HasExact(const std::string& sprite, int w, int h) const;

    // The art is a plain opaque white rectangle: drawing it is filling its rectangle with the tint.
    bool IsSolidWhite(const std::string& sprite);

    // Counts `texture` (one this cache made) as used this frame: a picture that stays on the
    // screen undrawn keeps its texture, so drawing part of it again matches the rest.
    void Keep(const SDL_Texture* texture);
    // Drops textures not used for this many calls of EndFrame.
    void EndFrame(int keepFrames = 600);
    std::size_t TextureCount() const { return _textures.size(); }
    const ArtLoader& Loader() const { return _loader; }

private:
    struct Cached {
        Entry entry;
        std::uint64_t lastUsed = 0;
    };
    void Missing(const std::string& sprite, const std::string& error);

    SDL_Renderer* _renderer;
    ArtLoader _loader;
    Platform::ILog* _log;
    std::map<std::string, std::optional<ArtLoader::Size>, std::less<>> _native;
    std::map<std::pair<std::string, int>, Cached> _textures;
    std::map<std::tuple<std::string, int, int>, Cached> _exact;
    // The use count of each texture above, by texture.
    std::unordered_map<const SDL_Texture*, std::uint64_t*> _uses;
    // The frame each exact size was last asked for.
    std::map<std::tuple<std::string, int, int>, std::uint64_t> _asked;
    int _madeThisFrame = 0;
    std::set<std::string, std::less<>> _reported;
    std::set<std::string, std::less<>> _solidWhite;
    std::uint64_t _frame = 0;
};

}  // namespace Game::Desktop

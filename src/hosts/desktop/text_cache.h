#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/widgets/geometry.h"
#include "engine/widgets/text_style.h"
#include "hosts/desktop/fonts.h"

namespace engine {
class Text;
}

namespace Game::Desktop {

// Texts drawn once into a texture and kept until the text, its size, colour, style or box
// changes; a frame with no changed text lays nothing out again. Fading only changes the
// texture's alpha, so a window sliding in does not redraw its labels.
class TextCache {
public:
    TextCache(SDL_Renderer& renderer, Fonts& fonts) : _renderer(&renderer), _fonts(&fonts) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Draws the text inside `box` (render pixels, y down), `color` carrying the opacity
    // inherited from above; `scale` is the canvas's pixels per layout unit.
    void Draw(const engine::Text& text, const SDL_FRect& box, engine::Color color, float scale);
    // Where Draw puts the text's pixels (laying it out first if it changed); a text may reach
    // past its box. Empty for a text that shows nothing.
    SDL_FRect Place(const engine::Text& text, const SDL_FRect& box, engine::Color color, float scale);
    // Forgets textures of texts not drawn for this many frames.
    void EndFrame(int keepFrames = 120);

    std::size_t Renders() const { return _renders; }
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::string text;
        engine::TextStyle style;
        std::uint32_t rgb = 0;
        int boxW = 0;
        int boxH = 0;
        int px = 0;
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        std::uint64_t lastUsed = 0;
    };
    void Render(const engine::Text& text, Entry& entry, engine::Color color, float scale);

    SDL_Renderer* _renderer;
    Fonts* _fonts;
    std::unordered_map<const engine::Text*, Entry> _entries;
    std::uint64_t _frame = 0;
    std::size_t _renders = 0;
};

}  // namespace Game::Desktop

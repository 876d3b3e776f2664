/*
 * Turns text widgets into textures kept by the widget's address and copies them to the renderer.
 * Draw asks Place for the target rectangle; Place compares the widget with what its entry was made
 * from and calls Render only when something differs, then marks the entry as used in the current
 * frame. EndFrame advances the frame count those marks are measured against and drops entries left
 * unused too long, so it belongs once at the end of a frame. Inherited opacity stays out of the
 * texture and is applied when it is copied.
 */
#include "hosts/desktop/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/widgets/text.h"
#include "hosts/shared/text_layout.h"

namespace Game::Desktop {

using Hosts::LayoutText;
using Hosts::LineSegment;
using Hosts::MeasureText;
using Hosts::TextBlock;
using Hosts::TextLine;
namespace {

// Clamping comes first because a value past 1 would wrap round in a Uint8; 0.5 gives 127.5, which
// rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Alpha is left out, so a fade does not look like a change to Place. The colour (1, 0.5, 0) packs
// to 0xFF8000.
std::uint32_t Rgb(engine::Color color) {
    return (static_cast<std::uint32_t>(Channel(color.r)) << 16) | (static_cast<std::uint32_t>(Channel(color.g)) << 8) |
           Channel(color.b);
}

}  // namespace

// Entries hold raw texture pointers, so they are released here. The cache must go before its
// renderer, since SDL_DestroyRenderer frees the renderer's textures itself.
TextCache::~TextCache() {
    for (auto& [text, entry] : _entries)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
}

void TextCache::Draw(const engine::Text& text, const SDL_FRect& box, engine::Color color, float scale) {
    const SDL_FRect dst = Place(text, box, color, scale);
    // Place has just created or refreshed this entry, so the lookup finds it with its texture up
    // to date.
    const Entry& entry = _entries[&text];
    if (entry.texture == nullptr) return;
    SDL_SetTextureAlphaMod(entry.texture, Channel(color.a));
    SDL_RenderCopyF(_renderer, entry.texture, nullptr, &dst);
}

SDL_FRect TextCache::Place(const engine::Text& text, const SDL_FRect& box, engine::Color color, float scale) {
    const int boxW = static_cast<int>(std::lround(box.w));
    const int boxH = static_cast<int>(std::lround(box.h));
    // The size asked for, used for comparison: font size 20 at scale 1.5 gives 30. The layout may
    // settle on another size.
    const int px = static_cast<int>(std::lround(text.Style().fontSize * scale));
    Entry& entry = _entries[&text];
    const std::uint32_t rgb = Rgb(color);
    // The contents are compared as well as the address, so a different text at a reused address is
    // drawn anew.
    if (entry.px != px || entry.boxW != boxW || entry.boxH != boxH || entry.rgb != rgb ||
        !(entry.style == text.Style()) || entry.text != text.GetText()) {
        // Stored before Render, which reads boxW and boxH from the entry. A text that yields no
        // texture is also remembered, and is not laid out again until something changes.
        entry.text = text.GetText();
        entry.style = text.Style();
        entry.rgb = rgb;
        entry.boxW = boxW;
        entry.boxH = boxH;
        entry.px = px;
        Render(text, entry, color, scale);
    }
    // Marked before the early return, so a text that shows nothing keeps its entry too.
    entry.lastUsed = _frame;
    if (entry.texture == nullptr) return {box.x, box.y, 0.0f, 0.0f};
    const engine::TextStyle& style = text.Style();
    float x = box.x;
    // A text wider than its box overhangs both sides equally: width 120 in a box of 100 starts 10
    // pixels left of it.
    if (style.horizontal == engine::HorizontalAlignment::Center) x = box.x + (box.w - static_cast<float>(entry.w)) / 2.0f;
    if (style.horizontal == engine::HorizontalAlignment::Right) x = box.x + box.w - static_cast<float>(entry.w);
    float y = box.y;
    if (style.vertical == engine::VerticalAlignment::Middle) y = box.y + (box.h - static_cast<float>(entry.h)) / 2.0f;
    if (style.vertical == engine::VerticalAlignment::Bottom) y = box.y + box.h - static_cast<float>(entry.h);
    // Whole pixels keep the glyphs crisp.
    return {std::round(x), std::round(y), static_cast<float>(entry.w), static_cast<float>(entry.h)};
}

// Measures and lays out the text, composes its lines on a transparent canvas and uploads that as
// the entry's texture. The returns before the upload leave the entry with no texture and a size of
// 0.
void TextCache::Render(const engine::Text& text, Entry& entry, engine::Color color, float scale) {
    ++_renders;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.w = entry.h = 0;
    const bool bold = text.Style().bold;
    // The widget's own colour comes in opaque: its opacity (and the groups') is the texture's.
    engine::Color opaque = color;
    opaque.a = 1.0f;
    const MeasureText measure = [&](const std::string& piece, int size) {
        int w = 0;
        TTF_Font* font = _fonts->Get(size, bold);
        if (font != nullptr && !piece.empty()) TTF_SizeUTF8(font, piece.c_str(), &w, nullptr);
        return w;
    };
    const auto lineHeight = [&](int size) {
        TTF_Font* font = _fonts->Get(size, bold);
        return font != nullptr ? TTF_FontLineSkip(font) : size;
    };
    const TextBlock block =
        LayoutText(text.Runs(), opaque, text.Style(), scale, entry.boxW, entry.boxH, measure, lineHeight);
    // The font is fetched again at the size the layout chose, which is the one its widths were
    // measured for.
    TTF_Font* font = _fonts->Get(block.pixelSize, bold);
    if (font == nullptr || block.width <= 0 || block.height <= 0) return;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr) return;
    SDL_FillRect(canvas, nullptr, 0);
    const int lineSkip = TTF_FontLineSkip(font);
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        int x = 0;
        // Lines are aligned within the block, and Place aligns the block within the box. A 120
        // pixel line in a 200 pixel block starts at 40 when centred, at 80 when right-aligned.
        if (text.Style().horizontal == engine::HorizontalAlignment::Center) x = (block.width - line.width) / 2;
        if (text.Style().horizontal == engine::HorizontalAlignment::Right) x = block.width - line.width;
        for (const LineSegment& segment : line.segments) {
            const SDL_Color fg{Channel(segment.color.r), Channel(segment.color.g), Channel(segment.color.b),
                               Channel(segment.color.a)};
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, segment.text.c_str(), fg)) {
                // Copied, not blended: the canvas is transparent and the glyphs keep their own alpha.
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                SDL_Rect at{x, static_cast<int>(i) * lineSkip, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, canvas, &at);
                SDL_FreeSurface(glyphs);
            }
            // Advances even when no glyphs could be rendered, so later segments keep the places
            // the layout gave them.
            x += segment.width;
        }
    }
    entry.texture = SDL_CreateTextureFromSurface(_renderer, canvas);
    entry.w = canvas->w;
    entry.h = canvas->h;
    SDL_FreeSurface(canvas);
    if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
}

void TextCache::EndFrame(int keepFrames) {
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // With keepFrames 120, an entry last used in frame 10 survives through frame 130 and goes
        // when the count reaches 131.
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Game::Desktop

#include "hosts/desktop/tinted_blend.h"

namespace Game::Desktop {
namespace {

// x / 255 rounded down, for x up to 255 * 255, in shifts and adds (which the compiler runs
// several pixels at a time).
constexpr std::uint32_t Div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

static_assert(Div255(255 * 255) == 255 && Div255(254) == 0 && Div255(255) == 1 && Div255(65024) == 254);

}  // namespace

void PremultiplyTinted(const std::uint32_t* argb, std::size_t count, SDL_Color tint, std::uint32_t* out) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = argb[i];
        // The tint multiplies the colour and the alpha; the colour is then weighted by the alpha
        // (skipped at full alpha, where it changes nothing).
        const std::uint32_t a = Div255((p >> 24) * tint.a);
        std::uint32_t r = Div255(((p >> 16) & 0xFFu) * tint.r);
        std::uint32_t g = Div255(((p >> 8) & 0xFFu) * tint.g);
        std::uint32_t b = Div255((p & 0xFFu) * tint.b);
        if (a < 255) {
            r = Div255(r * a);
            g = Div255(g * a);
            b = Div255(b * a);
        }
        out[i] = ((255u - a) << 24) | (r << 16) | (g << 8) | b;
    }
}

void BlendPremultiplied(std::uint32_t* dst, const std::uint32_t* src, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t s = src[i];
        const std::uint32_t d = dst[i];
        const std::uint32_t keep = s >> 24;
        const std::uint32_t r = Div255(keep * ((d >> 16) & 0xFFu));
        const std::uint32_t g = Div255(keep * ((d >> 8) & 0xFFu));
        const std::uint32_t b = Div255(keep * (d & 0xFFu));
        // Each channel's sum stays within 255 (the colour is at most the alpha, what stays at
        // most the rest), so the channels add without carrying into each other. An XRGB pixel's
        // top byte is written 0, as SDL writes it.
        dst[i] = (s & 0xFFFFFFu) + ((r << 16) | (g << 8) | b);
    }
}

SDL_Surface* DirectOutput(SDL_Renderer& renderer) {
    SDL_Window* window = SDL_RenderGetWindow(&renderer);
    if (window == nullptr || SDL_GetRenderTarget(&renderer) != nullptr) return nullptr;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return nullptr;
    float scaleX = 0.0f, scaleY = 0.0f;
    SDL_RenderGetScale(&renderer, &scaleX, &scaleY);
    if (scaleX != 1.0f || scaleY != 1.0f) return nullptr;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(&renderer, &viewport);
    if (viewport.x != 0 || viewport.y != 0) return nullptr;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(&renderer, &w, &h) != 0) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGB888 || surface->w != w ||
        surface->h != h || SDL_MUSTLOCK(surface))
        return nullptr;
    // What was asked before is drawn first, so the pixels written now go over it.
    if (SDL_RenderFlush(&renderer) != 0) return nullptr;
    return surface;
}

}  // namespace Game::Desktop

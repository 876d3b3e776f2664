#include "hosts/desktop/tinted_blend.h"

#include "hosts/desktop/slice_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Desktop {
namespace {

// Every source alpha against every value under it, in several colours: what the last step
// writes over premultiplied pixels is what SDL's own tinted blend writes, pixel for pixel.
TEST(TintedBlend, WritesThePixelsOfSdlsTintedBlend) {
    constexpr int Size = 256;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(sdl, nullptr);
    const auto at = [](SDL_Surface* s, int x, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
    };
    // Row y: alpha y; column x: colour channels and the value under them vary with x.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const auto c = static_cast<std::uint32_t>(x);
            *at(source, x, y) =
                static_cast<std::uint32_t>(y) << 24 | c << 16 | ((255 - c) << 8) | ((c * 37 + 11) & 0xFFu);
        }
    const SDL_Color tints[] = {
        {0x7A, 0x52, 0x3C, 245},                           // the bars' brown, nearly opaque
        {255, 255, 255, 245},                              // untinted, nearly opaque
        {200, 100, 50, 128},     {0x7A, 0x52, 0x3C, 255},  // tinted at full alpha: only the soft pixels blend
        {13, 250, 77, 3},        {0, 0, 0, 0},
    };
    for (const SDL_Color& tint : tints) {
        SCOPED_TRACE(::testing::Message()
                     << int(tint.r) << " " << int(tint.g) << " " << int(tint.b) << " " << int(tint.a));
        std::vector<std::uint32_t> ours(Size * Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const auto d = static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF);
                const std::uint32_t under = (d << 16) | ((255 - d) << 8) | (d ^ 0x5Au);
                *at(sdl, x, y) = under;
                ours[static_cast<std::size_t>(y * Size + x)] = under;
            }
        SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(source, tint.a);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
        ASSERT_EQ(SDL_BlitSurface(source, nullptr, sdl, nullptr), 0);
        std::vector<std::uint32_t> premultiplied(Size * Size);
        for (int y = 0; y < Size; ++y) {
            PremultiplyTinted(at(source, 0, y), Size, tint, premultiplied.data() + y * Size);
            BlendPremultiplied(ours.data() + y * Size, premultiplied.data() + y * Size, Size);
        }
        int differing = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                if ((*at(sdl, x, y) ^ ours[static_cast<std::size_t>(y * Size + x)]) & 0xFFFFFFu) ++differing;
        EXPECT_EQ(differing, 0);
        // At full alpha a pixel lets nothing through: its premultiplied value is what it writes.
        if (tint.a == 255) {
            for (int x = 0; x < Size; ++x) EXPECT_EQ(premultiplied[(Size - 1) * Size + x] >> 24, 0u);
        }
    }
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(source);
}

// Only a software renderer drawing straight into its window, unscaled and with no render
// target, has pixels the blend may write.
TEST(TintedBlend, WritesDirectlyOnlyIntoASoftwareRenderersWindow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("blend", 0, 0, 64, 48, 0);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* onWindow = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(onWindow, nullptr);
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* onSurface = SDL_CreateSoftwareRenderer(plain);
    SDL_Texture* target =
        SDL_CreateTexture(onWindow, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);

    // What the renderer was asked to draw before is in the pixels by then.
    SDL_SetRenderDrawColor(onWindow, 10, 20, 30, 255);
    SDL_RenderClear(onWindow);
    SDL_Surface* direct = DirectOutput(*onWindow);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct, SDL_GetWindowSurface(window));
    EXPECT_EQ(*static_cast<std::uint32_t*>(direct->pixels) & 0xFFFFFFu, 0x0A141Eu);

    const struct {
        const char* what;
        SDL_Renderer* renderer;
        void (*set)(SDL_Renderer*, SDL_Texture*);
        void (*undo)(SDL_Renderer*);
    } refused[] = {
        {"a renderer over a plain surface", onSurface, [](SDL_Renderer*, SDL_Texture*) {},
         [](SDL_Renderer*) {}},
        {"a render target", onWindow, [](SDL_Renderer* r, SDL_Texture* t) { SDL_SetRenderTarget(r, t); },
         [](SDL_Renderer* r) { SDL_SetRenderTarget(r, nullptr); }},
        {"a scale", onWindow, [](SDL_Renderer* r, SDL_Texture*) { SDL_RenderSetScale(r, 2.0f, 2.0f); },
         [](SDL_Renderer* r) { SDL_RenderSetScale(r, 1.0f, 1.0f); }},
        {"a viewport off the corner", onWindow,
         [](SDL_Renderer* r, SDL_Texture*) {
             const SDL_Rect viewport{4, 4, 32, 32};
             SDL_RenderSetViewport(r, &viewport);
         },
         [](SDL_Renderer* r) { SDL_RenderSetViewport(r, nullptr); }},
    };
    for (const auto& c : refused) {
        c.set(c.renderer, target);
        EXPECT_EQ(DirectOutput(*c.renderer), nullptr) << c.what;
        c.undo(c.renderer);
    }
    EXPECT_NE(DirectOutput(*onWindow), nullptr) << "back as it was";

    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(onSurface);
    SDL_FreeSurface(plain);
    SDL_DestroyRenderer(onWindow);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A panel's premultiplied copy is made for a tint asked for in two frames running: a panel
// fading in asks for a new one every frame and gets none (it is blended through SDL meanwhile),
// two buttons of one size in two colours get one each, and a panel keeps a few at most.
TEST(TintedBlend, APanelKeepsCopiesOnlyOfTintsItStaysIn) {
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(output);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* parts = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 12, 12);
    std::vector<std::uint32_t> pixels(12 * 12, 0xFFC08040u);
    SDL_UpdateTexture(parts, nullptr, pixels.data(), 12 * 4);
    SliceCache cache(*renderer);
    const auto panel = [&] { return cache.Get("panel", *parts, 12, 12, {4, 4, 4, 4}, {4, 4, 4, 4}, 40, 30); };
    ASSERT_EQ(panel(), nullptr) << "put together once asked in two frames running";
    cache.EndFrame();
    ASSERT_NE(panel(), nullptr);

    const auto tint = [](int step) { return SDL_Color{0x7A, 0x52, 0x3C, static_cast<Uint8>(step * 20)}; };
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(cache.PremultipliedCopy(*panel(), tint(frame)), nullptr) << "a fade, frame " << frame;
        cache.EndFrame();
    }
    EXPECT_TRUE(panel()->premultiplied.empty());

    const SDL_Color brown{0x7A, 0x52, 0x3C, 245};
    const SDL_Color green{0x3C, 0xB0, 0x43, 255};
    EXPECT_EQ(cache.PremultipliedCopy(*panel(), brown), nullptr);
    EXPECT_EQ(cache.PremultipliedCopy(*panel(), green), nullptr);
    cache.EndFrame();
    const SliceCache::Premultiplied* forBrown = cache.PremultipliedCopy(*panel(), brown);
    ASSERT_NE(forBrown, nullptr);
    EXPECT_EQ(forBrown->tint.a, 245);
    EXPECT_EQ(forBrown->pixels.size(), 40u * 30u);
    EXPECT_NE(cache.PremultipliedCopy(*panel(), green), nullptr);
    cache.EndFrame();

    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 8; ++step) cache.PremultipliedCopy(*panel(), tint(step));
        cache.EndFrame();
    }
    EXPECT_LE(panel()->premultiplied.size(), 4u);
    EXPECT_EQ(panel()->premultiplied.size(), 4u) << "eight tints held steady: a copy made of the latest";

    SDL_DestroyTexture(parts);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(output);
}

}  // namespace
}  // namespace Game::Desktop

/*
 * Draws a texture stretched, nine-sliced or as a pie slice, and works out the rectangle of a
 * linear fill. Simple and Sliced take their tint from the texture's modulation, whereas Radial
 * carries it on its vertices and sets the modulation aside while it draws. Placeholder needs no
 * texture.
 */
#include "hosts/desktop/image_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Game::Desktop::ImagePainter {
namespace {

constexpr float Pi = 3.14159265358979f;

// A direction by its angle in degrees, measured clockwise (as seen) from straight up; SDL's
// y grows downwards.
SDL_FPoint Direction(float degrees) {
    // 0 degrees gives (0, -1), which is up on the screen, and 90 gives (1, 0), to the right.
    const float radians = degrees * Pi / 180.0f;
    return {std::sin(radians), -std::cos(radians)};
}

}  // namespace

void Simple(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_FRect& dst) {
    SDL_RenderCopyF(&renderer, &texture, nullptr, &dst);
}

void Sliced(SDL_Renderer& renderer, SDL_Texture& texture, int textureW, int textureH, engine::SliceBorder source,
            engine::SliceBorder target, const SDL_FRect& dst) {
    // Corners never overlap: the borders shrink together when the rectangle is too small.
    const float fitX = target.left + target.right > dst.w ? dst.w / (target.left + target.right) : 1.0f;
    const float fitY = target.top + target.bottom > dst.h ? dst.h / (target.top + target.bottom) : 1.0f;
    const float fit = std::min(fitX, fitY);
    target = {target.left * fit, target.bottom * fit, target.right * fit, target.top * fit};
    // Four cut lines per axis bound three parts. A texture 100 wide with borders of 20 left and 30
    // right is cut at 0, 20, 70 and 100, giving columns 20, 50 and 30 wide.
    const float sx[4] = {0.0f, source.left, static_cast<float>(textureW) - source.right, static_cast<float>(textureW)};
    const float sy[4] = {0.0f, source.top, static_cast<float>(textureH) - source.bottom, static_cast<float>(textureH)};
    // The nine parts meet on whole pixels; fractional edges leave seams in the software renderer.
    const float dx[4] = {std::round(dst.x), std::round(dst.x + target.left), std::round(dst.x + dst.w - target.right),
                         std::round(dst.x + dst.w)};
    const float dy[4] = {std::round(dst.y), std::round(dst.y + target.top), std::round(dst.y + dst.h - target.bottom),
                         std::round(dst.y + dst.h)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect src{static_cast<int>(std::lround(sx[column])), static_cast<int>(std::lround(sy[row])),
                               static_cast<int>(std::lround(sx[column + 1] - sx[column])),
                               static_cast<int>(std::lround(sy[row + 1] - sy[row]))};
            const SDL_FRect part{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            // A border of 0, or borders that use up the whole length, leave a part with no area,
            // and it is skipped.
            if (src.w <= 0 || src.h <= 0 || part.w <= 0.0f || part.h <= 0.0f) continue;
            SDL_RenderCopyF(&renderer, &texture, &src, &part);
        }
    }
}

// Only the destination shrinks; the matching crop of the texture is left to the caller. For x 10,
// width 200 and amount 0.25, a horizontal fill is 50 wide and starts at 10, or at 160 with origin
// 1.
SDL_FRect LinearFillPart(const SDL_FRect& dst, engine::FillMethod method, engine::FillOrigin origin, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    SDL_FRect part = dst;
    if (method == engine::FillMethod::Horizontal) {
        part.w = dst.w * amount;
        if (origin == 1) part.x = dst.x + dst.w - part.w;
    } else {
        part.h = dst.h * amount;
        // Origin 0 is the bottom, which is SDL's larger y.
        if (origin != 1) part.y = dst.y + dst.h - part.h;
    }
    return part;
}

void Radial(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_FRect& dst, engine::FillOrigin origin,
            bool clockwise, float amount, SDL_Color tint) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || dst.w <= 0.0f || dst.h <= 0.0f) return;
    // A full turn is a plain copy. It ignores the tint argument, so the colour comes from the
    // texture's own modulation.
    if (amount >= 1.0f) {
        Simple(renderer, texture, dst);
        return;
    }
    // Indexed by origin, in the clockwise-from-up degrees that Direction takes.
    static constexpr std::array<float, 4> originAngle{180.0f, 90.0f, 0.0f, 270.0f};
    const float start = originAngle[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
    // The sign carries the direction: a quarter from the top ends at 90 clockwise and at -90
    // otherwise.
    const float sweep = (clockwise ? 1.0f : -1.0f) * 360.0f * amount;
    const float halfW = dst.w / 2.0f;
    const float halfH = dst.h / 2.0f;
    const SDL_FPoint centre{dst.x + halfW, dst.y + halfH};

    // Rays from the centre to the rectangle's edge; between two corners the edge is straight,
    // so the corners inside the sweep are the only extra points the fan needs.
    std::vector<float> angles{start};
    // The angle from straight up to the top right corner; the other three follow by symmetry. A
    // square gives 45, a 200 x 100 rectangle about 63.4.
    const float corner = std::atan2(halfW, halfH) * 180.0f / Pi;
    const std::array<float, 4> corners{corner, 180.0f - corner, 180.0f + corner, 360.0f - corner};
    const float lo = std::min(start, start + sweep);
    const float hi = std::max(start, start + sweep);
    std::vector<float> inside;
    // The sweep can reach below 0 or beyond 360, so each corner is also tried whole turns away.
    // Half a turn clockwise from 270 runs to 450 and finds 315 and 405, the latter being 45 + 360.
    // The strict comparisons drop a corner lying exactly on either end, which would only add an
    // empty triangle.
    for (float c : corners)
        for (float k = -360.0f; k <= 720.0f; k += 360.0f)
            if (c + k > lo && c + k < hi) inside.push_back(c + k);
    std::sort(inside.begin(), inside.end());
    // The angles must run from start to end in the direction of the sweep, as neighbours in the
    // list become triangles.
    if (!clockwise) std::reverse(inside.begin(), inside.end());
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(start + sweep);

    // Texture coordinates follow the position within dst, so the picture stays still while the
    // slice grows.
    auto vertex = [&](SDL_FPoint p) {
        return SDL_Vertex{p, tint, {(p.x - dst.x) / dst.w, (p.y - dst.y) / dst.h}};
    };
    // A ray meets a vertical side at tx and a horizontal one at ty, and the nearer hit lies on the
    // rectangle. 1e30 stands in where the ray runs parallel to a side and never meets it.
    auto edge = [&](float degrees) {
        const SDL_FPoint d = Direction(degrees);
        const float tx = std::abs(d.x) > 1e-6f ? halfW / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? halfH / std::abs(d.y) : 1e30f;
        const float t = std::min(tx, ty);
        return SDL_FPoint{centre.x + d.x * t, centre.y + d.y * t};
    };
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(angles.size() * 3);
    // One triangle per pair of neighbouring angles. Half a turn clockwise from the top of a square
    // has angles 0, 45, 135 and 180, hence three triangles and nine vertices.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        vertices.push_back(vertex(centre));
        vertices.push_back(vertex(edge(angles[i])));
        vertices.push_back(vertex(edge(angles[i + 1])));
    }
    // The tint rides on the vertices; the texture's own modulation would apply it twice.
    Uint8 r, g, b, a;
    // The caller's modulation is saved here and put back after the draw, so later copies of the
    // texture keep it.
    SDL_GetTextureColorMod(&texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(&texture, &a);
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_RenderGeometry(&renderer, &texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    SDL_SetTextureColorMod(&texture, r, g, b);
    SDL_SetTextureAlphaMod(&texture, a);
}

// Blending is off, so the box covers whatever lies below. The renderer's draw colour and blend
// mode stay changed afterwards.
void Placeholder(SDL_Renderer& renderer, const SDL_FRect& dst) {
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 255, 0, 255, 255);
    SDL_RenderFillRectF(&renderer, &dst);
    SDL_SetRenderDrawColor(&renderer, 40, 0, 40, 255);
    SDL_RenderDrawLineF(&renderer, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    SDL_RenderDrawLineF(&renderer, dst.x + dst.w, dst.y, dst.x, dst.y + dst.h);
    SDL_RenderDrawRectF(&renderer, &dst);
}

}  // namespace Game::Desktop::ImagePainter

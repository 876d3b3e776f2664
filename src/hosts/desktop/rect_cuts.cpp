/*
 * Subtracts rectangles from a rectangle, one cut at a time, splitting each piece a cut touches
 * into at most four that do not overlap.
 */
#include "hosts/desktop/rect_cuts.h"

namespace Game::Desktop {

void CutAway(const SDL_Rect& from, const SDL_Rect* cuts, std::size_t count, std::vector<SDL_Rect>& left,
             std::size_t maxPieces) {
    left.clear();
    if (from.w <= 0 || from.h <= 0) return;
    left.push_back(from);
    std::vector<SDL_Rect> next;
    for (std::size_t c = 0; c < count && !left.empty(); ++c) {
        const SDL_Rect& cut = cuts[c];
        if (cut.w <= 0 || cut.h <= 0) continue;
        next.clear();
        for (const SDL_Rect& piece : left) {
            SDL_Rect inside;
            if (!SDL_IntersectRect(&piece, &cut, &inside)) {
                next.push_back(piece);
                continue;
            }
            // The bands above and below the cut, then the parts beside it.
            const int right = piece.x + piece.w;
            const int bottom = piece.y + piece.h;
            // A cut {2,3,4,5} in a piece {0,0,10,10} leaves {0,0,10,3} above, {0,8,10,2} below,
            // {0,3,2,5} left and {6,3,4,5} right: 80 of 100 pixels. The side parts have only the
            // cut's height, so they do not overlap the bands.
            if (inside.y > piece.y) next.push_back({piece.x, piece.y, piece.w, inside.y - piece.y});
            if (inside.y + inside.h < bottom)
                next.push_back({piece.x, inside.y + inside.h, piece.w, bottom - (inside.y + inside.h)});
            if (inside.x > piece.x) next.push_back({piece.x, inside.y, inside.x - piece.x, inside.h});
            if (inside.x + inside.w < right)
                next.push_back({inside.x + inside.w, inside.y, right - (inside.x + inside.w), inside.h});
        }
        left.swap(next);
        // Tested after a whole cut, so the result may hold somewhat more than maxPieces.
        if (left.size() > maxPieces) return;
    }
}

}  // namespace Game::Desktop

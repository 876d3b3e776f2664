#include "hosts/desktop/rect_cuts.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Desktop {
namespace {

// What is left of a rectangle once others are cut out of it covers every pixel outside the
// cuts exactly once and none inside them.
TEST(CutAway, LeavesEveryPixelOutsideTheCutsOnce) {
    const SDL_Rect from{10, 20, 40, 30};
    const std::vector<std::vector<SDL_Rect>> cases = {
        {},
        {{0, 0, 100, 100}},
        {{20, 30, 10, 10}},
        {{0, 25, 100, 5}, {30, 0, 5, 100}},
        {{5, 15, 10, 10}, {45, 45, 20, 20}, {25, 30, 10, 10}, {12, 40, 30, 2}},
        {{60, 60, 5, 5}, {10, 20, 0, 0}},
    };
    for (const auto& cuts : cases) {
        SCOPED_TRACE(cuts.size());
        std::vector<SDL_Rect> left;
        CutAway(from, cuts.data(), cuts.size(), left, 1000);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const SDL_Point p{x, y};
                bool cut = false;
                for (const SDL_Rect& c : cuts) cut = cut || SDL_PointInRect(&p, &c);
                const int expected = SDL_PointInRect(&p, &from) && !cut ? 1 : 0;
                int times = 0;
                for (const SDL_Rect& piece : left) times += SDL_PointInRect(&p, &piece) ? 1 : 0;
                ASSERT_EQ(times, expected) << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace Game::Desktop

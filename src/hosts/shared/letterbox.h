#pragma once

namespace Game::Hosts {

// A rectangle of window pixels, y down from the window's top edge (SDL's way).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(PixelRect, PixelRect) = default;
};

// The largest rectangle of the reference's aspect (1080 x 1920, portrait) that fits the window,
// centred; the bars beside or above it show the map's background colour.
PixelRect Letterbox(int windowWidth, int windowHeight, float referenceWidth = 1080.0f,
                    float referenceHeight = 1920.0f);

}  // namespace Game::Hosts

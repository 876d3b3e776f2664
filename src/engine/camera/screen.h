#pragma once

#include "engine/widgets/geometry.h"

namespace engine {

// The device screen as the host reports it: size in pixels and the safe area (the part clear
// of a notch or status bar), y up from the lower edge.
struct Screen {
    float Width = 1080.0f;
    float Height = 1920.0f;
    Rect SafeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

}  // namespace engine

#pragma once

namespace Game::Platform {

class IRandom {
public:
    virtual ~IRandom() = default;
    // Uniform integer in [min, max); returns min when max <= min.
    virtual int Range(int min, int max) = 0;
    // Uniform float in [a, b], both ends possible.
    virtual float Range(float a, float b) = 0;
};

}  // namespace Game::Platform

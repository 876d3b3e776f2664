#pragma once

#include <cstdint>
#include <random>

#include "platform/random.h"

namespace Game::Platform {

// A seeded standard engine: the same seed gives the same game, which the simulator relies on.
class StandardRandom final : public IRandom {
public:
    explicit StandardRandom(std::uint64_t seed = std::random_device{}()) : _engine(seed) {}
    int Range(int min, int max) override;
    float Range(float a, float b) override;

private:
    std::mt19937_64 _engine;
};

}  // namespace Game::Platform

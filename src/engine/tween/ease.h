#pragma once

namespace engine {

enum class Ease {
    Linear,
    // p = 1 - (1 - t)^2: fast start, soft landing. The facility's default.
    OutQuad,
};

constexpr float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
    }
    return t;
}

}  // namespace engine

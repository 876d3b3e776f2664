#pragma once

#include <deque>
#include <stdexcept>

#include "platform/random.h"

namespace Game::Testing {

// Returns the scripted values in order; when the script runs out it returns the lowest value
// of the asked range. Values outside the asked range fail the test loudly.
class ScriptedRandom final : public Platform::IRandom {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<int> ints) : _ints(std::move(ints)) {}

    void PushInt(int value) { _ints.push_back(value); }
    void PushFloat(float value) { _floats.push_back(value); }

    int Range(int min, int max) override {
        ++IntCalls;
        if (_ints.empty()) return min;
        const int value = _ints.front();
        _ints.pop_front();
        if (max > min && (value < min || value >= max))
            throw std::logic_error("scripted random value outside the asked range");
        return value;
    }
    float Range(float a, float b) override {
        ++FloatCalls;
        if (_floats.empty()) return a;
        const float value = _floats.front();
        _floats.pop_front();
        if (value < a || value > b) throw std::logic_error("scripted random value outside the asked range");
        return value;
    }

    int IntCalls = 0;
    int FloatCalls = 0;

private:
    std::deque<int> _ints;
    std::deque<float> _floats;
};

}  // namespace Game::Testing

/*
 * Steps through a list of counts on each click and announces the new value.
 */
#include "ui/multiplier.h"

#include "engine/widgets/button.h"
#include "ui/required.h"

#include <algorithm>

namespace QuelLibrary::UI {

Multiplier::Multiplier(engine::Button* button, std::vector<int> steps, bool withMax)
    : _button(button), _multilierArray(std::move(steps)) {
    // Checked before Max is appended, because Max is 0 and would itself fail the test for positive
    // steps.
    if (_multilierArray.empty() || std::any_of(_multilierArray.begin(), _multilierArray.end(), [](int s) { return s < 1; }))
        _multilierArray = DefaultSteps();
    if (withMax) _multilierArray.push_back(Max);
    _value = _multilierArray.front();
}

void Multiplier::Awake() {
    _clicked = Required(_button, *this, "Multiplier", "button").OnClick.Subscribe([this] { NextMultiplier(); });
}

void Multiplier::NextMultiplier() {
    _indexMultiplier = _indexMultiplier + 1;
    // With the six default steps and no Max, index 5 becomes 6 and wraps to 0, so 100 is followed
    // by 1.
    if (_indexMultiplier == static_cast<int>(_multilierArray.size())) _indexMultiplier = 0;
    _value = _multilierArray[static_cast<std::size_t>(_indexMultiplier)];
    ValueChanged.Invoke(_value);
}

}  // namespace QuelLibrary::UI

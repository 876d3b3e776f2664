#include "ui/multiplier.h"

#include "engine/widgets/button.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

void Multiplier::Awake() {
    _clicked = Required(_button, *this, "Multiplier", "button").OnClick.Subscribe([this] { NextMultiplier(); });
}

void Multiplier::NextMultiplier() {
    _indexMultiplier = _indexMultiplier + 1;
    if (_indexMultiplier == static_cast<int>(_multilierArray.size())) _indexMultiplier = 0;
    _value = _multilierArray[static_cast<std::size_t>(_indexMultiplier)];
    ValueChanged.Invoke(_value);
}

}  // namespace QuelLibrary::UI

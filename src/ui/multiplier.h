#pragma once

#include <array>

#include "core/event.h"
#include "core/value.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace QuelLibrary::UI {

// The bulk-buy count of a factory screen: each click of its button moves to the next of
// 1, 5, 10, 25, 50, 100 and back to 1. Not shared and not saved: it starts at 1 whenever its
// screen object is created.
class Multiplier final : public engine::Component, public IValue<int> {
public:
    explicit Multiplier(engine::Button* button) : _button(button) {}

    int Value() const override { return _value; }
    void Awake() override;

private:
    void NextMultiplier();

    static constexpr std::array<int, 6> _multilierArray = {1, 5, 10, 25, 50, 100};

    engine::Button* _button;
    int _value = 1;
    int _indexMultiplier = 0;
    Game::Subscription _clicked;
};

}  // namespace QuelLibrary::UI

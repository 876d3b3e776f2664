#pragma once

#include <vector>

#include "base/event.h"
#include "core/value.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace QuelLibrary::UI {

// The bulk-buy count of a factory screen: each click of its button moves to the next of
// 1, 5, 10, 25, 50, 100 (or the scene's own steps), then, when the scene asks for it, to Max
// (as many levels as the coins buy), and back to the first. Not shared and not saved: it
// starts at the first step whenever its screen object is created.
class Multiplier final : public engine::Component, public IValue<int> {
public:
    static std::vector<int> DefaultSteps() { return {1, 5, 10, 25, 50, 100}; }
    // The value of the Max step. Zero levels cost nothing and buy nothing, so a screen that
    // does not know Max neither charges nor upgrades on it.
    static constexpr int Max = 0;

    // Steps that are empty or not all positive fall back to the default ones.
    explicit Multiplier(engine::Button* button, std::vector<int> steps = DefaultSteps(), bool withMax = false);

    int Value() const override { return _value; }
    bool IsMax() const { return _value == Max; }
    void Awake() override;

private:
    void NextMultiplier();

    engine::Button* _button;
    std::vector<int> _multilierArray;
    int _value = 1;
    int _indexMultiplier = 0;
    Game::Subscription _clicked;
};

}  // namespace QuelLibrary::UI

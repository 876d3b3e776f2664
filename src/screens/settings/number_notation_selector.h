#pragma once

#include <vector>

#include "base/event.h"
#include "core/number_notation.h"
#include "engine/component.h"

namespace engine {
class Button;
}
namespace QuelLibrary::UI {
class Switch;
}

namespace Game::UI {

// The settings' choice of number notation: one button per notation, each with a switch that
// is on while its notation is the current one. A press makes it current at once (every
// shown big number is rewritten) and stores it under "Notation".
class NumberNotationSelector final : public engine::Component {
public:
    struct Choice {
        NumberNotation notation;
        engine::Button* button = nullptr;
        QuelLibrary::UI::Switch* isCurrent = nullptr;
    };

    explicit NumberNotationSelector(std::vector<Choice> choices) : _choices(std::move(choices)) {}

    void Select(NumberNotation notation);

    // Applies the stored notation, so a scene built after a change (or a reload) starts with it.
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCurrent(NumberNotation current);

    std::vector<Choice> _choices;
    std::vector<Subscription> _clicked;
    Subscription _notationChanged;
};

}  // namespace Game::UI

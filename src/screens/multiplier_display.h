#pragma once

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Text;
}
namespace QuelLibrary::UI {
class Multiplier;
}

namespace Game::UI {

// The bulk-buy label: "x1" to "x100", and the translation of "Max" on the Max step.
class MultiplierDisplay final : public engine::Component {
public:
    static constexpr const char* MaxKey = "MULTIPLIER.MAX";

    MultiplierDisplay(QuelLibrary::UI::Multiplier* multiplier, engine::Text* valueText)
        : _multiplier(multiplier), _valueText(valueText) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override {
        _valueChanged.Reset();
        _languageChanged.Reset();
    }

private:
    void Render(int value);

    QuelLibrary::UI::Multiplier* _multiplier;
    engine::Text* _valueText;
    Subscription _valueChanged;
    Subscription _languageChanged;
};

}  // namespace Game::UI

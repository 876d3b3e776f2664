#pragma once

#include "core/currency.h"
#include "base/event.h"
#include "core/number_notation.h"
#include "engine/component.h"

namespace engine {
class Text;
}

namespace Game {
class GameCurrency;
}

namespace Game::UI {

class IntValueDisplay;
class ScnValueDisplay;

// The three wallet amounts of the main screen.
class CurrencyDisplay final : public engine::Component {
public:
    CurrencyDisplay(ScnValueDisplay* coins, IntValueDisplay* gems, ScnValueDisplay* knowledgePoints)
        : _coins(coins), _gems(gems), _knowledgePoints(knowledgePoints) {}

    void Construct(GameCurrency& currency);
    void Awake() override;

private:
    ScnValueDisplay* _coins;
    IntValueDisplay* _gems;
    ScnValueDisplay* _knowledgePoints;
};

// A big-number currency's amount, followed from Init until the widget is destroyed (shown
// or not).
class CurrencyScnDisplay final : public engine::Component {
public:
    explicit CurrencyScnDisplay(engine::Text* valueText) : _valueText(valueText) {}

    void Init(ICurrency<ScientificNotation>& currencyScn);
    void Awake() override;
    void OnDestroy() override {
        _valueChanged.Reset();
        _notationChanged.Reset();
    }

private:
    engine::Text* _valueText;
    ICurrency<ScientificNotation>* _currencyScn = nullptr;
    Subscription _valueChanged;
    Subscription _notationChanged;
};

}  // namespace Game::UI

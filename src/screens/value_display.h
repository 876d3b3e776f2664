#pragma once

#include <string>

#include "base/event.h"
#include "core/number_notation.h"
#include "core/scientific_notation.h"
#include "core/value.h"
#include "engine/component.h"

namespace engine {
class Text;
}

namespace Game::UI {

template <typename T>
class IValueDisplay {
public:
    virtual ~IValueDisplay() = default;
    virtual void Init(IValue<T>& valueObserver) = 0;
};

// Shows one observable value and keeps it current while shown. It holds at most one
// subscription to its source, however often it is shown, hidden or given a source.
template <typename T>
class ValueDisplay : public engine::Component, public IValueDisplay<T> {
public:
    // Stores the source and renders it at once; follows it while shown.
    void Init(IValue<T>& valueObserver) override {
        _valueObserver = &valueObserver;
        Render(_valueObserver->Value());
        if (IsShown()) Subscribe();
    }
    void OnShow() override {
        if (_valueObserver == nullptr) return;
        Render(_valueObserver->Value());
        Subscribe();
    }
    void OnHide() override {
        _valueChanged.Reset();
        _notationChanged.Reset();
    }
    // A display without its text is a scene error.
    void Awake() override;

protected:
    ValueDisplay(engine::Text* valueText, const char* name) : _valueText(valueText), _name(name) {}
    virtual std::string Format(const T& value) const = 0;
    void Render(const T& value);

private:
    void Subscribe() {
        _valueChanged = _valueObserver->ValueChanged.Subscribe([this](T value) { Render(value); });
        // A big number is written in the player's notation: a new choice re-renders at once.
        _notationChanged = NumberNotationChanged().Subscribe([this](NumberNotation) { Render(_valueObserver->Value()); });
    }

    engine::Text* _valueText;
    const char* _name;
    IValue<T>* _valueObserver = nullptr;
    Game::Subscription _valueChanged;
    Game::Subscription _notationChanged;
};

// A big number as its display text ("1.5K").
class ScnValueDisplay final : public ValueDisplay<ScientificNotation> {
public:
    explicit ScnValueDisplay(engine::Text* valueText) : ValueDisplay(valueText, "ScnValueDisplay") {}

private:
    std::string Format(const ScientificNotation& value) const override { return value.ToString(); }
};

// A whole number in plain decimal.
class IntValueDisplay final : public ValueDisplay<int> {
public:
    explicit IntValueDisplay(engine::Text* valueText) : ValueDisplay(valueText, "IntValueDisplay") {}

private:
    std::string Format(const int& value) const override { return std::to_string(value); }
};

}  // namespace Game::UI

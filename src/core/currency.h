#pragma once

#include "base/event.h"
#include "core/scientific_notation.h"
#include "core/data/scientific_notation_data.h"
#include "core/value.h"

namespace Game {

template <typename T>
class IAdditive {
public:
    virtual ~IAdditive() = default;
    virtual void Add(T value) = 0;
};

// An amount that never goes below zero: a spend that is too large is refused and reported
// with the shortfall, never an error.
template <typename T>
class ICurrency : public IValue<T>, public IAdditive<T> {
public:
    // Observers receive how much was missing.
    Event<T> FailedSpend;

    virtual bool TrySpend(T value) = 0;
};

// A whole-number currency (gems).
class Currency final : public ICurrency<int> {
public:
    explicit Currency(int value) { SetValue(value); }
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    int Value() const override { return _value; }
    // Throws std::invalid_argument on a negative amount; adding zero still notifies.
    void Add(int value) override;
    // False and FailedSpend with the shortfall when the amount is less than `value`.
    bool TrySpend(int value) override;

private:
    void SetValue(int value) {
        _value = value;
        ValueChanged.Invoke(_value);
    }

    int _value = 0;
};

// A big-number currency (coins, knowledge points).
class ScnCurrency final : public ICurrency<ScientificNotation> {
public:
    explicit ScnCurrency(ScientificNotation value) { SetValue(value); }
    // A saved amount is normalised when it is read back.
    explicit ScnCurrency(Data::ScientificNotationData jsonValue) { SetValue(jsonValue.ToScn()); }
    ScnCurrency(const ScnCurrency&) = delete;
    ScnCurrency& operator=(const ScnCurrency&) = delete;

    ScientificNotation Value() const override { return _value; }
    // Throws std::invalid_argument on a negative amount.
    void Add(ScientificNotation value) override;
    // Decided by the big-number comparison, so amounts equal to 9 decimals cover each other
    // and the subtraction then stops at zero. The shortfall is only computed when someone
    // listens for it.
    bool TrySpend(ScientificNotation price) override;

    Data::ScientificNotationData GetData() const { return Data::ScientificNotationData(_value); }

private:
    void SetValue(ScientificNotation value) {
        _value = value;
        ValueChanged.Invoke(_value);
    }

    ScientificNotation _value;
};

}  // namespace Game

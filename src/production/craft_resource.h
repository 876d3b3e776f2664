#pragma once

#include "core/currency.h"
#include "persistence/records/craft_resource_saved_data.h"
#include "production/data/craft_resource_config.h"

namespace Game {

// The stock of one craft resource: a whole-number amount that production adds to and that
// recipes and selling take from.
class CraftResource final : public ICurrency<int> {
public:
    // `savedData.Id` is not consulted: the collection has already matched the record to
    // `config`. A negative saved stock is corrupt and loads as 0.
    CraftResource(const CraftResourceSavedData& savedData, Data::CraftResourceConfig config);
    CraftResource(const CraftResource&) = delete;
    CraftResource& operator=(const CraftResource&) = delete;

    const Data::CraftResourceConfig& Config() const { return _config; }

    int Value() const override { return _value; }
    // Throws std::invalid_argument on a negative amount. The stock saturates at the largest
    // int rather than wrapping round to a negative number.
    void Add(int value) override;
    // Throws std::invalid_argument on a negative amount; false and FailedSpend with the
    // shortfall when the stock is too small.
    bool TrySpend(int value) override;

    // Takes `value` without raising ValueChanged, for a recipe that must take all its
    // ingredients as one step: a change event let out half-way would let another factory,
    // waiting for the same goods, start on stock this one is still about to take. The caller
    // raises the events with NotifyValueChanged once every ingredient is taken. False (and
    // nothing taken) when the stock is short.
    bool TryTakeWithoutNotice(int value);
    void NotifyValueChanged() { ValueChanged.Invoke(_value); }

    CraftResourceSavedData GetData() const { return {_config.Id(), _value}; }

private:
    void SetValue(int value);

    Data::CraftResourceConfig _config;
    int _value = 0;
};

}  // namespace Game

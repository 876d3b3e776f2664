#pragma once

#include <concepts>
#include <type_traits>

#include "core/currency.h"
#include "core/scientific_notation.h"

namespace Game {

// Things bought level by level come in two shapes: some take several levels at once and say
// how many they can still take (factories), others take one level per purchase and say when
// they are full (knowledge, bonus, research, merchants, auto-building).
template <typename T>
concept GrowsBySeveralLevels = requires(T& item, int levels) {
    { item.LevelsToCap() } -> std::convertible_to<int>;
    item.Upgrade(levels);
};

template <typename T>
concept GrowsByOneLevel = requires(T& item) {
    { item.IsMaxLevel() } -> std::convertible_to<bool>;
    item.Upgrade();
};

template <GrowsBySeveralLevels TItem>
bool CanGrowBy(const TItem& item, int levels) {
    return levels > 0 && levels <= item.LevelsToCap();
}

template <GrowsByOneLevel TItem>
    requires(!GrowsBySeveralLevels<TItem>)
bool CanGrowBy(const TItem& item, int levels) {
    return levels == 1 && !item.IsMaxLevel();
}

// The one way a level is bought: the item is asked first whether it can take the levels, so a
// purchase at the cap costs nothing; then the price is spent (a shortfall spends nothing and
// is reported by the currency's FailedSpend); only a paid purchase upgrades. True when bought.
template <typename TValue, typename TItem>
bool TryBuy(ICurrency<TValue>& currency, const std::type_identity_t<TValue>& price, TItem& item, int levels = 1) {
    if (!CanGrowBy(item, levels)) return false;
    if (!currency.TrySpend(price)) return false;
    if constexpr (GrowsBySeveralLevels<TItem>) {
        item.Upgrade(levels);
    } else {
        item.Upgrade();
    }
    return true;
}

// What a sale did: the units taken from stock and the coins credited for them. Nothing sold is
// {0, 0}.
struct Sale {
    int Units = 0;
    ScientificNotation Coins;
    explicit operator bool() const { return Units > 0; }
};

// The one way stock is sold, the counterpart of TryBuy: `units` are taken from `stock` (all
// or nothing: no units, or a shortfall, takes nothing and credits nothing), then units × price
// × multiplier is credited to `coins`. A multiplier of 1 is not applied at all, so a plain sale
// is exactly units × price.
inline Sale TrySell(ICurrency<int>& stock, int units, const ScientificNotation& price,
                    ICurrency<ScientificNotation>& coins, double multiplier = 1.0) {
    if (units <= 0 || !stock.TrySpend(units)) return {};
    ScientificNotation earned = ScientificNotation(static_cast<double>(units)) * price;
    if (multiplier != 1.0) earned = earned * multiplier;
    coins.Add(earned);
    return {units, earned};
}

}  // namespace Game

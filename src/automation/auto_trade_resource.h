#pragma once

#include "core/event.h"
#include "core/scientific_notation.h"
#include "persistence/records/auto_trade_saved_data.h"
#include "production/craft_resource.h"

namespace Game {

// The merchants of one resource. Each active merchant sells one unit per finished cycle of
// the resource's factory, out of what the consumers do not take (the sale itself is made by
// ConsumptionResource). The player may park merchants and put them back to work.
class AutoTradeResource {
public:
    // Merchant n (from 0) costs the resource's base upgrade price × 15 × Coefficient^n.
    static constexpr double PriceMultiplier = 15.0;
    // The single-precision value nearest 1.2, widened: the growth factor the game has always
    // used, kept so merchant prices stay as players know them.
    static constexpr double Coefficient = static_cast<double>(1.2f);

    // Merchant prices, like factory prices, are computed step by step; a damaged save with a
    // count near the int limit would stall the load, so saved counts stop here.
    static constexpr int MaxSavedLevel = 1000000;

    // A saved record with a negative level, or more active merchants than bought, is corrupt:
    // the level loads clamped to [0, MaxSavedLevel] and the active merchants to [0, Level].
    AutoTradeResource(CraftResource& resource, const Data::AutoTradeSavedData& savedData);
    AutoTradeResource(const AutoTradeResource&) = delete;
    AutoTradeResource& operator=(const AutoTradeResource&) = delete;

    // The new Level.
    Event<int> LevelChanged;
    Event<AutoTradeResource&> ActiveMerchantsChanged;

    CraftResource& Resource() const { return *_resource; }
    int Id() const { return _resource->Config().Id(); }
    int Level() const { return _level; }
    int ActiveMerchants() const { return _activeMerchants; }
    // Coins for the next merchant.
    ScientificNotation UpgradePrice() const { return _upgradePrice; }

    // One more merchant; it goes to work at once when every merchant was working. The caller
    // has paid UpgradePrice.
    void Upgrade();
    void AddActiveMerchants();
    void SubActiveMerchants();

    Data::AutoTradeSavedData GetData() const { return {Id(), _level, _activeMerchants}; }

private:
    CraftResource* _resource;
    int _level = 0;
    int _activeMerchants = 0;
    ScientificNotation _upgradePrice;
};

}  // namespace Game

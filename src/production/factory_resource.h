#pragma once

#include <vector>

#include "boosters/scn_booster_value.h"
#include "base/event.h"
#include "core/buy.h"
#include "core/level_caps.h"
#include "core/price.h"
#include "core/upgradable.h"
#include "persistence/records/factory_resource_saved_data.h"
#include "platform/random.h"
#include "production/craft_resource.h"
#include "production/production_progress.h"
#include "production/recipe_resource_production.h"

namespace Game {

// The one factory of a craft resource. At level L a cycle takes L × each recipe amount when
// it starts and adds L × the per-level output to the stock when it ends. Level 0 does not
// produce; when ingredients are short the factory waits and starts by itself once the
// stocks allow.
class FactoryResource final : public IUpgradable<FactoryResource> {
public:
    static constexpr double PriceCoefficient = 1.07;
    // The highest level (see LevelCaps). Saved levels above it load as this.
    static constexpr int MaxSavedLevel = LevelCaps::Factory;

    // A negative saved level is corrupt and loads as 0; one above MaxSavedLevel loads as that. A factory
    // above level 0 tries to start its first cycle here.
    FactoryResource(CraftResource& resource, RecipeResourceProduction recipe,
                    const Data::FactoryResourceSavedData& savedData, Platform::IRandom& random);
    FactoryResource(const FactoryResource&) = delete;
    FactoryResource& operator=(const FactoryResource&) = delete;

    // The units just added to the stock.
    Event<int> OnProductionCompleted;
    // The new level.
    Event<int> OnChangeLevel;
    // Stock of this factory's resource was sold (by a merchant, the warehouse's button or the
    // autoplayer), with what the sale did. Raised only by TrySell (production/factory_sale.h),
    // so whatever follows sales (analytics, a save) attaches here once.
    Event<const Sale&> Sold;

    CraftResource& Resource() const { return *_resource; }
    int Id() const { return _resource->Config().Id(); }
    int CountProduction() const { return _countProduction; }
    const RecipeResourceProduction& Recipe() const { return _recipe; }
    int Level() const override { return _level; }
    // How many levels can still be bought; a purchase of more is refused before paying.
    int LevelsToCap() const { return MaxSavedLevel - _level; }
    bool IsMaxLevel() const { return _level >= MaxSavedLevel; }
    Price<FactoryResource>& PriceUpgrade() { return _priceUpgrade; }
    const Price<FactoryResource>& PriceUpgrade() const { return _priceUpgrade; }
    ScnBoosterValue& SellPrice() { return _sellPrice; }
    const ScnBoosterValue& SellPrice() const { return _sellPrice; }
    Game::ProductionProgress& ProductionProgress() { return _productionProgress; }
    const Game::ProductionProgress& ProductionProgress() const { return _productionProgress; }
    // False while the factory waits for ingredients.
    bool IsEnougntResources() const { return _isEnougntResources; }
    // The units the running cycle will deliver.
    int ReservedCountResources() const { return _reservedCountResources; }

    // Raises the level by `value` (OnChangeLevel, then Upgraded). The caller has paid.
    // Levels only grow: a negative value, or one that would pass MaxSavedLevel, throws
    // std::invalid_argument and changes nothing.
    void Upgrade(int value);

    Data::FactoryResourceSavedData GetData() const { return {Id(), _level}; }

private:
    void SetLevel(int value);
    void TryStartProduction();
    void CheckEnoughtResources();
    void TryStartProductionAfterUpgrade(int level);
    void ProductionCompleted();

    // What the end and the start of a cycle touch comes first, next to the events above, so
    // a finished cycle reads few cache lines of the factory; the price and the saved form
    // are read only on upgrades and saves.
    CraftResource* _resource;
    int _level = 0;
    int _countProduction;
    int _reservedCountResources = 0;
    bool _isEnougntResources = true;
    RecipeResourceProduction _recipe;
    Game::ProductionProgress _productionProgress;
    ScnBoosterValue _sellPrice;
    Price<FactoryResource> _priceUpgrade;

    Subscription _progressEnded;
    Subscription _afterUpgrade;
    std::vector<Subscription> _ingredientWatch;
};

}  // namespace Game

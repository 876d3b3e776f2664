/*
 * Runs the production loop of one factory: take the ingredients, run the progress, add the output,
 * try again. TryStartProduction begins a cycle, and ProgressEnded brings control back through
 * ProductionCompleted. When stocks are short, the factory watches its ingredients and
 * CheckEnoughtResources restarts it; one built at level 0 waits for OnChangeLevel instead.
 */
#include "production/factory_resource.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/saturating.h"

namespace Game {

FactoryResource::FactoryResource(CraftResource& resource, RecipeResourceProduction recipe,
                                 const Data::FactoryResourceSavedData& savedData, Platform::IRandom& random)
    : _resource(&resource),
      _level(std::clamp(savedData.Level, 0, MaxSavedLevel)),
      _countProduction(resource.Config().CountProduction()),
      _recipe(std::move(recipe)),
      _productionProgress(random),
      _sellPrice(resource.Config().SellPrice()),
      _priceUpgrade(*this, resource.Config().UpgradePrice(), PriceCoefficient) {
    _progressEnded = _productionProgress.ProgressEnded.Subscribe([this] { ProductionCompleted(); });
    if (_level > 0) {
        TryStartProduction();
    } else {
        _afterUpgrade = OnChangeLevel.Subscribe([this](int level) { TryStartProductionAfterUpgrade(level); });
    }
}

void FactoryResource::Upgrade(int value) {
    if (value < 0) throw std::invalid_argument("A factory level cannot be lowered");
    // Comparing with the levels left avoids a sum that could overflow int.
    if (value > LevelsToCap()) throw std::invalid_argument("The factory level would pass the largest level");
    SetLevel(_level + value);
    Upgraded.Invoke(*this);
}

void FactoryResource::SetLevel(int value) {
    _level = value;
    OnChangeLevel.Invoke(_level);
}

void FactoryResource::TryStartProduction() {
    if (!_recipe.TrySpendResource(_level)) {
        _isEnougntResources = false;
        // Waiting: any change of an ingredient stock may be the one that lets the cycle start.
        if (_ingredientWatch.empty()) {
            for (const auto& line : _recipe)
                _ingredientWatch.push_back(
                    line.Resource().ValueChanged.Subscribe([this](int) { CheckEnoughtResources(); }));
        }
        return;
    }
    // The output is fixed when the ingredients are taken: 5 units per level at level 3 deliver 15,
    // even if the level reaches 4 mid-cycle.
    _reservedCountResources = SaturatingMultiply(_countProduction, _level);
    _productionProgress.Start();
}

void FactoryResource::CheckEnoughtResources() {
    if (_isEnougntResources) return;
    _isEnougntResources = _recipe.IsEnoughtResource(_level);
    if (!_isEnougntResources) return;
    // Unsubscribes before the new attempt; should that fail, TryStartProduction finds the list
    // empty and subscribes afresh.
    _ingredientWatch.clear();
    TryStartProduction();
}

void FactoryResource::TryStartProductionAfterUpgrade(int level) {
    // Upgrade(0) raises OnChangeLevel as well, so a factory still at level 0 keeps waiting.
    if (level == 0 || _productionProgress.IsProduces()) return;
    _afterUpgrade.Reset();
    TryStartProduction();
}

void FactoryResource::ProductionCompleted() {
    _resource->Add(_reservedCountResources);
    OnProductionCompleted.Invoke(_reservedCountResources);
    if (_level > 0) TryStartProduction();
}

}  // namespace Game

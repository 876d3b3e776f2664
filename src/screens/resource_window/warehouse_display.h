#pragma once

#include <vector>

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"
#include "localization/localization_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game {
class ConsumptionResource;
class CraftResource;
class FactoryResource;
}  // namespace Game

namespace Game::UI {

// The warehouse section: stock, unit and total sale value, output, consumption, merchants,
// the surplus (in red when the factory makes less than is taken) and the sale of the whole
// stock.
class WarehouseDisplay final : public engine::Component, public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    static constexpr const char* DeficitFormat = "<color=#D2050B>{}</color>";

    struct Fields {
        engine::Text* unitPriceText = nullptr;
        engine::Text* inStockText = nullptr;
        engine::Text* productionText = nullptr;
        engine::Text* consumptionText = nullptr;
        engine::Text* merchantsText = nullptr;
        engine::Text* surplusText = nullptr;
        engine::Text* stockValueText = nullptr;
        engine::Button* sellButton = nullptr;
    };
    explicit WarehouseDisplay(Fields fields) : _fields(fields) {}

    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Open(FactoryResource& factory, ConsumptionResource& consumptionResource);
    void ChangeLocalization() override;
    void OnShow() override;
    void OnHide() override { _shown.clear(); }
    // Sells the whole stock at the current sell price.
    void Sell();

private:
    void RenderStock(int count);
    void RenderProduction();
    void RenderConsumption(int count);
    void RenderAutoTrade(int level);
    void RenderTotal();
    void RenderSurplus();

    Fields _fields;
    FactoryResource* _factory = nullptr;
    ConsumptionResource* _consumptionResource = nullptr;
    CraftResource* _resource = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    Subscription _clicked;
    std::vector<Subscription> _shown;
};

}  // namespace Game::UI

/*
 * Writes the stock, price, output, consumption, merchant and surplus texts of one factory and
 * sells its stock on a button press. Open stores the factory with its consumption and resource;
 * OnShow draws every text once, then subscribes to the changes. The surplus combines several
 * sources, so the render methods of its inputs end by redrawing it. Hiding drops the
 * subscriptions, and the next OnShow starts again from current values.
 */
#include "core/number_notation.h"
#include "screens/resource_window/warehouse_display.h"

#include <string>

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "production/consumption_resource.h"
#include "production/factory_resource.h"
#include "production/factory_sale.h"
#include "ui/required.h"

namespace Game::UI {

void WarehouseDisplay::Awake() {
    using QuelLibrary::UI::Required;
    const char* self = "WarehouseDisplay";
    Required(_fields.unitPriceText, *this, self, "unit price text");
    Required(_fields.inStockText, *this, self, "stock text");
    Required(_fields.productionText, *this, self, "production text");
    Required(_fields.consumptionText, *this, self, "consumption text");
    Required(_fields.merchantsText, *this, self, "merchants text");
    Required(_fields.surplusText, *this, self, "surplus text");
    Required(_fields.stockValueText, *this, self, "sale value text");
    Required(_fields.sellButton, *this, self, "sell button");
    // Kept apart from _shown, so hiding does not drop it. Sell reads the stored pointers at the
    // press and so acts on the factory opened last.
    _clicked = _fields.sellButton->OnClick.Subscribe([this] { Sell(); });
}

void WarehouseDisplay::Open(FactoryResource& factory, ConsumptionResource& consumptionResource) {
    _factory = &factory;
    _consumptionResource = &consumptionResource;
    _resource = &factory.Resource();
    if (IsShown()) OnShow();
}

void WarehouseDisplay::OnShow() {
    // Open calls this again while the window is shown; without the clear, handlers of the former
    // factory would go on writing into the same texts.
    _shown.clear();
    // Open sets the factory, consumption and resource together, so this one check covers all three
    // pointers.
    if (_factory == nullptr) return;
    _fields.unitPriceText->SetText(_factory->SellPrice().Value().ToString());
    RenderAutoTrade(_consumptionResource->AutoTrade().Level());
    RenderConsumption(_consumptionResource->Consumption());
    RenderTotal();
    RenderStock(_resource->Value());
    RenderProduction();
    RenderSurplus();
    _shown.push_back(_resource->ValueChanged.Subscribe([this](int count) { RenderStock(count); }));
    _shown.push_back(_factory->OnChangeLevel.Subscribe([this](int) { RenderProduction(); }));
    _shown.push_back(_factory->SellPrice().ValueChanged.Subscribe(
        [this](ScientificNotation price) { _fields.unitPriceText->SetText(price.ToString()); }));
    _shown.push_back(_consumptionResource->OnChangeConsumption.Subscribe([this](int count) { RenderConsumption(count); }));
    _shown.push_back(_consumptionResource->AutoTrade().LevelChanged.Subscribe([this](int level) { RenderAutoTrade(level); }));
    // The working merchants are set in the same window: the surplus follows them at once.
    _shown.push_back(_consumptionResource->AutoTrade().ActiveMerchantsChanged.Subscribe(
        [this](AutoTradeResource&) { RenderSurplus(); }));
    // A new notation changes how ToString writes numbers, so the two texts made with it are
    // rebuilt. The others are plain integers and stay as they are.
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) {
        _fields.unitPriceText->SetText(_factory->SellPrice().Value().ToString());
        RenderTotal();
    }));
}

void WarehouseDisplay::ChangeLocalization() {
    // The language can change before Open has run, and RenderTotal dereferences both the factory
    // and the resource.
    if (_factory != nullptr) RenderTotal();
}

void WarehouseDisplay::RenderStock(int count) {
    _fields.inStockText->SetText(std::to_string(count));
    RenderTotal();
    RenderSurplus();
}

void WarehouseDisplay::RenderProduction() {
    _fields.productionText->SetText(std::to_string(static_cast<long long>(_factory->Level()) * _factory->CountProduction()));
    RenderSurplus();
}

void WarehouseDisplay::RenderConsumption(int count) {
    _fields.consumptionText->SetText(std::to_string(count));
    RenderSurplus();
}

void WarehouseDisplay::RenderAutoTrade(int level) {
    _fields.merchantsText->SetText(std::to_string(level));
    RenderSurplus();
}

void WarehouseDisplay::RenderTotal() {
    // The stock is converted so it can be multiplied by the price; a double holds every 32-bit int
    // exactly. A stock of 20 at a price of 3 gives 60.
    const ScientificNotation total = ScientificNotation(static_cast<double>(_resource->Value())) * _factory->SellPrice().Value();
    _fields.stockValueText->SetText(total.ToString());
}

void WarehouseDisplay::RenderSurplus() {
    // Counted wide: a level near the int limit times the output must not wrap into a surplus.
    const long long surplus = 1LL * _factory->CountProduction() * _factory->Level() -
                              _consumptionResource->Consumption() - _consumptionResource->AutoTrade().ActiveMerchants();
    // Only a value below zero takes the deficit format; an exact balance prints a plain 0. An
    // output of 5 at level 2, less a consumption of 8 and 4 active merchants, gives 10 - 8 - 4 =
    // -2.
    _fields.surplusText->SetText(surplus < 0 ? fmt::format(fmt::runtime(DeficitFormat), surplus) : std::to_string(surplus));
}

void WarehouseDisplay::Sell() {
    // A press before Open or Construct does nothing. The factory needs no check of its own, as
    // Open sets it along with the resource.
    if (_resource == nullptr || _currency == nullptr) return;
    TrySell(*_factory, _resource->Value(), *_currency);
}

}  // namespace Game::UI

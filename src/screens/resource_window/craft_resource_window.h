#pragma once

#include "engine/component.h"

namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}
namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace Game {
class AutoBuildingCollection;
class AutoTradeCollection;
class KnowledgeResourceCollection;
class ConsumptionResource;
class FactoryResource;
}  // namespace Game

namespace Game::UI {

class AutomationPage;
class KnowledgeResourcePage;
class ProductionItem;
class WarehouseDisplay;

// The resource window: everything about one factory's resource in four sections
// (production, warehouse, automation, knowledge). One window serves every factory; Open fills
// the sections for the factory and then opens the window.
class CraftResourceWindow final : public engine::Component {
public:
    struct Fields {
        QuelLibrary::LocalizationSpace::LocalizedText* name = nullptr;
        ProductionItem* productionItem = nullptr;
        WarehouseDisplay* warehouseDisplay = nullptr;
        AutomationPage* automationPage = nullptr;
        KnowledgeResourcePage* knowledgeResourcePage = nullptr;
    };
    explicit CraftResourceWindow(Fields fields) : _fields(fields) {}

    // The records the sections show, looked up by resource id at each Open.
    void Construct(AutoTradeCollection& autoTrade, AutoBuildingCollection& autoBuilding,
                   KnowledgeResourceCollection& knowledges) {
        _autoTrade = &autoTrade;
        _autoBuilding = &autoBuilding;
        _knowledges = &knowledges;
    }
    void Awake() override;

    // False, with a log line and the window left as it was, when the resource has no
    // auto-trade, auto-building or knowledge record (a damaged catalogue and save mismatch).
    bool Open(FactoryResource& factory, ConsumptionResource& consumptionResource);

    // The animation on the window's own root view, looked up at first use.
    QuelLibrary::UI::IWindowAnimation& WindowAnimation();
    FactoryResource* Factory() const { return _factory; }

private:
    Fields _fields;
    AutoTradeCollection* _autoTrade = nullptr;
    AutoBuildingCollection* _autoBuilding = nullptr;
    KnowledgeResourceCollection* _knowledges = nullptr;
    FactoryResource* _factory = nullptr;
    QuelLibrary::UI::IWindowAnimation* _windowAnimation = nullptr;
};

}  // namespace Game::UI

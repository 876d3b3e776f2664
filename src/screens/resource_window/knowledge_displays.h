/*
 * Declares the two knowledge blocks and the page that feeds them. Both blocks work alike:
 * Construct gives the currency, Open gives the item, and OnShow connects the two through a
 * BuyBlock and listens until OnHide. The blocks hold plain pointers to items, currency and widgets
 * and delete none of them, so those objects must outlive their use here.
 */
#pragma once

#include <vector>

#include "base/event.h"
#include "core/currency.h"
#include "core/scientific_notation.h"
#include "engine/component.h"
#include "screens/resource_window/buy_block.h"

namespace engine {
class Text;
}  // namespace engine

namespace Game {
class KnowledgeResource;
class KnowledgeResourceLevel;
}  // namespace Game

namespace Game::UI {

class ScnValueDisplay;

// The resource's knowledge level and the knowledge points it yields per cycle, with its buy.
class KnowledgePointsDisplay final : public engine::Component {
public:
    struct Fields {
        engine::Text* level = nullptr;
        engine::Text* profit = nullptr;
        BuyFields buy;
    };
    // The buy widgets go to _buy as well, which keeps its own copy of the pointers.
    explicit KnowledgePointsDisplay(Fields fields) : _fields(fields), _buy(fields.buy) {}

    // Stores the currency without redrawing, so it has to be called before the block is shown.
    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Open(KnowledgeResource& knowledgeResource);
    void OnShow() override;
    void OnHide() override;

private:
    void Render();

    Fields _fields;
    // Null until the first Open; OnShow draws nothing while it or the currency is null.
    KnowledgeResource* _knowledgeResource = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    BuyBlock _buy;
    // Subscriptions that last while the block is shown. Their handlers capture `this`; as the last
    // member, the list is destroyed before the fields those handlers read.
    std::vector<Subscription> _shown;
};

// The resource's bonus level: the research discount and the sell-price bonus, with its buy.
class KnowledgeLevelDisplay final : public engine::Component {
public:
    struct Fields {
        engine::Text* levelText = nullptr;
        engine::Text* discountText = nullptr;
        engine::Text* profitBonusText = nullptr;
        BuyFields buy;
    };
    explicit KnowledgeLevelDisplay(Fields fields) : _fields(fields), _buy(fields.buy) {}

    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Open(KnowledgeResourceLevel& knowledgeLevel);
    void OnShow() override;
    void OnHide() override;

private:
    void Render();

    Fields _fields;
    // Points into the record given to the page, so it is valid no longer than that record.
    KnowledgeResourceLevel* _knowledgeLevel = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    BuyBlock _buy;
    std::vector<Subscription> _shown;
};

// The knowledge section: the player's knowledge points and the two blocks.
class KnowledgeResourcePage final : public engine::Component {
public:
    // Takes the displays as plain pointers; Awake checks them before Construct and Open use them.
    KnowledgeResourcePage(KnowledgePointsDisplay* knowledgePointsDisplay, KnowledgeLevelDisplay* knowledgeLevelDisplay,
                          ScnValueDisplay* knowledgeDisplay)
        : _knowledgePointsDisplay(knowledgePointsDisplay),
          _knowledgeLevelDisplay(knowledgeLevelDisplay),
          _knowledgeDisplay(knowledgeDisplay) {}

    void Awake() override;
    void Construct(ICurrency<ScientificNotation>& currency);
    void Open(KnowledgeResource& knowledgeResource);

private:
    KnowledgePointsDisplay* _knowledgePointsDisplay;
    KnowledgeLevelDisplay* _knowledgeLevelDisplay;
    ScnValueDisplay* _knowledgeDisplay;
};

}  // namespace Game::UI

/*
 * Two buy blocks with the same shape, and the page that holds them both next to a value display.
 * Each block is given a currency through Construct and its subject through Open, and holds both as
 * plain pointers, so the objects behind them must outlive their use here. Subscriptions are kept
 * in two places: a single one for the click, and a list for the time on screen, which OnHide
 * empties.
 */
#pragma once

#include <vector>

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace QuelLibrary::UI {
class Switch;
}

namespace Game {

class KnowledgeResource;
class KnowledgeResourceLevel;
namespace UI {
class ScnValueDisplay;
}

// The buy texts and button shared by the two knowledge blocks.
struct KnowledgeBuyFields {
    // Plain pointers without ownership: copying this struct copies the addresses, and both copies
    // refer to the same widgets.
    engine::Text* price = nullptr;
    QuelLibrary::UI::Switch* buyButtonSwitcher = nullptr;
    engine::Button* buyButton = nullptr;
};

// The resource's knowledge level and the knowledge points it yields per cycle, with its buy.
class KnowledgePointsDisplay final : public engine::Component {
public:
    struct Fields {
        engine::Text* level = nullptr;
        engine::Text* profit = nullptr;
        KnowledgeBuyFields buy;
    };
    explicit KnowledgePointsDisplay(Fields fields) : _fields(fields) {}

    // Keeps the address and not a copy, so a balance read through it is the current one.
    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Open(KnowledgeResource& knowledgeResource);
    void OnShow() override;
    // Clearing the list destroys the subscriptions in it. The click subscription and the opened
    // resource stay, so the block can be shown again without another Open.
    void OnHide() override { _shown.clear(); }
    void Buy();

private:
    void Render();
    void OnPriceChanged(ScientificNotation price);

    Fields _fields;
    // Null until a resource has been opened.
    KnowledgeResource* _knowledgeResource = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    Subscription _clicked;
    std::vector<Subscription> _shown;
};

// The resource's bonus level: the research discount and the sell-price bonus, with its buy.
class KnowledgeLevelDisplay final : public engine::Component {
public:
    struct Fields {
        engine::Text* tmpLevel = nullptr;
        engine::Text* tmpDiscount = nullptr;
        engine::Text* tmpMultiplierProfit = nullptr;
        KnowledgeBuyFields buy;
    };
    explicit KnowledgeLevelDisplay(Fields fields) : _fields(fields) {}

    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Open(KnowledgeResourceLevel& knowledgeLevel);
    void OnShow() override;
    void OnHide() override { _shown.clear(); }
    void Buy();

private:
    void Render();
    void OnPriceChanged(ScientificNotation price);

    Fields _fields;
    KnowledgeResourceLevel* _knowledgeLevel = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    Subscription _clicked;
    // Kept apart from the click subscription so that hiding can drop the whole list at once.
    std::vector<Subscription> _shown;
};

// The knowledge section: the player's knowledge points and the two blocks.
class KnowledgeResourcePage final : public engine::Component {
public:
    // Stores the pointers as given, with no check and no transfer of ownership.
    KnowledgeResourcePage(KnowledgePointsDisplay* knowledgePointsDisplay, KnowledgeLevelDisplay* knowledgeLevelDisplay,
                          UI::ScnValueDisplay* knowledgeDisplay)
        : _knowledgePointsDisplay(knowledgePointsDisplay),
          _knowledgeLevelDisplay(knowledgeLevelDisplay),
          _knowledgeDisplay(knowledgeDisplay) {}

    void Awake() override;
    void Construct(ICurrency<ScientificNotation>& currency);
    void Open(KnowledgeResource& knowledgeResource);

private:
    KnowledgePointsDisplay* _knowledgePointsDisplay;
    KnowledgeLevelDisplay* _knowledgeLevelDisplay;
    UI::ScnValueDisplay* _knowledgeDisplay;
};

}  // namespace Game

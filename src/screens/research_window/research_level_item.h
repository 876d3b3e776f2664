#pragma once

#include <memory>

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "core/value.h"
#include "engine/component.h"
#include "localization/localization_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace QuelLibrary::LocalizationSpace {
class LocalizationValue;
class MultiValueLocalizedText;
}  // namespace QuelLibrary::LocalizationSpace
namespace QuelLibrary::UI {
class Switch;
}

namespace Game {
class ResearchResourceLevel;
}

namespace Game::UI {

// The research level block: the level, the research speed ("13/sec"), the price of the next
// level and a buy button that is on while the coins cover it.
class ResearchLevelItem final : public engine::Component,
                                public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    static constexpr const char* KeySec = "sec";

    struct Fields {
        QuelLibrary::LocalizationSpace::MultiValueLocalizedText* level = nullptr;
        QuelLibrary::LocalizationSpace::MultiValueLocalizedText* speed = nullptr;
        engine::Text* price = nullptr;
        QuelLibrary::UI::Switch* upgradeButtonSwitcher = nullptr;
        engine::Button* upgradeButton = nullptr;
    };

    explicit ResearchLevelItem(Fields fields);
    ~ResearchLevelItem() override;

    // Called once by the wiring; nothing is rendered or followed before it.
    void Construct(ResearchResourceLevel& researchLevel, IValue<float>& researchSpeed,
                   ICurrency<ScientificNotation>& currency);
    // The unit word of the speed follows the language.
    void ChangeLocalization() override;

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void OnLevelChanged(int level);
    void OnSpeedChanged(float speed);
    void OnCurrencyChanged(ScientificNotation value);
    void Upgrade();

    Fields _fields;
    ResearchResourceLevel* _researchLevel = nullptr;
    IValue<float>* _researchSpeed = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    std::unique_ptr<QuelLibrary::LocalizationSpace::LocalizationValue> _secValue;
    Subscription _clicked;
    Subscription _levelChanged;
    Subscription _speedChanged;
    Subscription _currencyChanged;
    Subscription _notationChanged;
};

}  // namespace Game::UI

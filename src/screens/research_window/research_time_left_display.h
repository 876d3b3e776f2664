#pragma once

#include "base/event.h"
#include "core/value.h"
#include "engine/component.h"
#include "localization/localization_item.h"

namespace engine {
class GameObject;
class Text;
}

namespace Game {
class ITimeConverter;
class ResearchResource;
}  // namespace Game

namespace Game::UI {

// How long one research still takes at the current research speed ("2m : 05s"), written by
// the game's time converter; empty once researched, and while the speed is nothing. The clock
// picture beside the text, when there is one, is hidden with it: a lone clock beside a
// finished research reads as a wait that never ends.
class ResearchTimeLeftDisplay final : public engine::Component,
                                      public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    explicit ResearchTimeLeftDisplay(engine::Text* timeLeftText, engine::GameObject* clockIcon = nullptr)
        : _timeLeftText(timeLeftText), _clockIcon(clockIcon) {}

    // Nothing is rendered or followed before this. The converter outlives the display.
    void Init(ResearchResource& research, IValue<float>& researchSpeed, const ITimeConverter& timeConverter);
    // The unit names follow the language.
    void ChangeLocalization() override;

    // Whole seconds left, rounded up so the last part of a second still shows; -1 when no
    // time can be given (researched, or no speed). Saturates at the largest int.
    static int SecondsLeft(const ResearchResource& research, float speed);

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override { OnHide(); }

private:
    void Follow();
    void Render(bool force);

    engine::Text* _timeLeftText;
    engine::GameObject* _clockIcon;
    ResearchResource* _research = nullptr;
    IValue<float>* _researchSpeed = nullptr;
    const ITimeConverter* _timeConverter = nullptr;
    // The seconds last written, so a frame that leaves them unchanged writes no text.
    int _shownSeconds = -2;
    Subscription _progressChanged;
    Subscription _researched;
    Subscription _speedChanged;
};

}  // namespace Game::UI

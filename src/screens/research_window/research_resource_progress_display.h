#pragma once

#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"
#include "localization/localization_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {
class ResearchResource;
}

namespace Game::UI {

// The research bar of one entry of the research window: the share of the target gathered and
// "current/target", then a full bar and the word for "researched" once it is done.
class ResearchResourceProgressDisplay final : public engine::Component,
                                              public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    static constexpr const char* KeyResearched = "RESEARCHED";

    ResearchResourceProgressDisplay(engine::Image* fillProgress, engine::Text* progressText)
        : _fillProgress(fillProgress), _progressText(progressText) {}

    // Nothing is rendered or followed before this.
    void Init(ResearchResource& researchResource);
    // When the research is done: a full bar and the translation of "RESEARCHED".
    void ChangeLocalization() override;

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override { OnHide(); }

private:
    void Follow();
    void RenderProgress(ScientificNotation current, ScientificNotation target);

    engine::Image* _fillProgress;
    engine::Text* _progressText;
    ResearchResource* _researchResource = nullptr;
    Subscription _progressChanged;
    Subscription _researched;
    Subscription _notationChanged;
};

}  // namespace Game::UI

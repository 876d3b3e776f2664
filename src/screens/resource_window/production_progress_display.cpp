/*
 * Fills a bar from the progress of a production cycle and turns taps into extra cycle time. Init
 * picks the cycle, and OnShow listens to it until the component is hidden. The tap handler from
 * Awake stays subscribed and uses whichever cycle is current.
 */
#include "screens/resource_window/production_progress_display.h"

#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "production/production_progress.h"
#include "ui/required.h"

namespace Game::UI {

void ProductionProgressDisplay::Awake() {
    QuelLibrary::UI::Required(_fillImage, *this, "ProductionProgressDisplay", "fill image");
    QuelLibrary::UI::Required(_addProgressButton, *this, "ProductionProgressDisplay", "button");
    _clicked = _addProgressButton->OnClick.Subscribe([this] {
        if (_productionProgress != nullptr) _productionProgress->AddTime(TapSeconds);
    });
}

void ProductionProgressDisplay::Init(ProductionProgress& productionProgress) {
    _productionProgress = &productionProgress;
    engine::Tween::Kill(*_fillImage);
    _fillImage->SetFillAmount(0.0f);
    // While shown, the subscriptions must move to the new cycle at once, or the bar would keep
    // following the former one.
    if (IsShown()) OnShow();
}

void ProductionProgressDisplay::OnShow() {
    _shown.clear();
    if (_productionProgress == nullptr) return;
    _shown.push_back(_productionProgress->ProgressChanged.Subscribe([this](float value) {
        engine::Tween::Kill(*_fillImage);
        engine::Tween::Fill(*_fillImage, value, FillTweenSeconds);
    }));
    _shown.push_back(_productionProgress->ProgressEnded.Subscribe([this] {
        // A tween still running would overwrite the zero, so it is stopped first.
        engine::Tween::Kill(*_fillImage);
        _fillImage->SetFillAmount(0.0f);
    }));
}

}  // namespace Game::UI

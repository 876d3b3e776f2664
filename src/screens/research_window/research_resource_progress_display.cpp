/*
 * Draws the progress of one research as a fill bar and a text. Init or OnShow, whichever comes
 * when the other is already done, leads to Follow, which renders once and then subscribes to
 * progress, completion and number notation. RenderProgress draws the gathering state, and
 * ChangeLocalization draws the finished state over it, so it has to run second wherever both are
 * called.
 */
#include "screens/research_window/research_resource_progress_display.h"

#include "core/number_notation.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "research/research_resource.h"
#include "ui/required.h"

namespace Game::UI {

namespace {

// current ÷ target as a plain number. A research with no target has nothing left to gather,
// so its bar is full rather than a division by zero.
float Share(ScientificNotation current, ScientificNotation target) {
    if (target.IsZero()) return 1.0f;
    // Divides while both are still big numbers, so only the ratio has to fit a float: 250 of 1000
    // gives 0.25.
    const ScientificNotation quotient = current / target;
    return static_cast<float>(quotient.ToDouble());
}

}  // namespace

void ResearchResourceProgressDisplay::Awake() {
    QuelLibrary::UI::Required(_fillProgress, *this, "ResearchResourceProgressDisplay", "fill image");
    QuelLibrary::UI::Required(_progressText, *this, "ResearchResourceProgressDisplay", "progress text");
}

void ResearchResourceProgressDisplay::Init(ResearchResource& researchResource) {
    // Releases the previous research's events before the pointer moves to the new one.
    OnHide();
    _researchResource = &researchResource;
    if (IsShown()) Follow();
}

void ResearchResourceProgressDisplay::OnShow() {
    if (_researchResource != nullptr) Follow();
}

void ResearchResourceProgressDisplay::OnHide() {
    _progressChanged.Reset();
    _researched.Reset();
    _notationChanged.Reset();
}

void ResearchResourceProgressDisplay::Follow() {
    RenderProgress(_researchResource->CurrentPoints(), _researchResource->TargetPoints().Value());
    // A finished research has no more progress to follow, so only the final look is drawn and
    // nothing is subscribed.
    if (_researchResource->IsResearched()) {
        ChangeLocalization();
        return;
    }
    _progressChanged = _researchResource->OnChangePointsProgress.Subscribe(
        [this](ScientificNotation current, ScientificNotation target) { RenderProgress(current, target); });
    _researched =
        _researchResource->Researched.Subscribe([this](ResearchResource&) { ChangeLocalization(); });
    // The numbers are rewritten in the new notation; if the research has finished meanwhile, the
    // second call puts the word back over them.
    _notationChanged = NumberNotationChanged().Subscribe([this](NumberNotation) {
        RenderProgress(_researchResource->CurrentPoints(), _researchResource->TargetPoints().Value());
        ChangeLocalization();
    });
}

void ResearchResourceProgressDisplay::RenderProgress(ScientificNotation current, ScientificNotation target) {
    _fillProgress->SetFillAmount(Share(current, target));
    _progressText->SetText(current.ToString() + "/" + target.ToString());
}

void ResearchResourceProgressDisplay::ChangeLocalization() {
    // Does nothing until the research is done, so a language change leaves the running
    // "current/target" text alone.
    if (_researchResource == nullptr || !_researchResource->IsResearched()) return;
    _fillProgress->SetFillAmount(1.0f);
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _progressText->SetText(localization->GetValue(KeyResearched));
}

}  // namespace Game::UI

/*
 * Writes the remaining time of one research and refreshes it when the progress or the speed
 * changes. Follow draws once and subscribes while the display is shown, and Render turns the
 * result of SecondsLeft into text, skipping the write when the whole second is unchanged.
 */
#include "screens/research_window/research_time_left_display.h"

#include <cmath>
#include <limits>

#include "engine/widgets/text.h"
#include "localization/live/time_converter.h"
#include "research/research_resource.h"
#include "ui/required.h"

namespace Game::UI {

void ResearchTimeLeftDisplay::Awake() {
    QuelLibrary::UI::Required(_timeLeftText, *this, "ResearchTimeLeftDisplay", "text");
}

void ResearchTimeLeftDisplay::Init(ResearchResource& research, IValue<float>& researchSpeed,
                                   const ITimeConverter& timeConverter) {
    OnHide();
    _research = &research;
    _researchSpeed = &researchSpeed;
    _timeConverter = &timeConverter;
    if (IsShown()) Follow();
}

void ResearchTimeLeftDisplay::OnShow() {
    if (_research != nullptr) Follow();
}

void ResearchTimeLeftDisplay::OnHide() {
    _progressChanged.Reset();
    _researched.Reset();
    _speedChanged.Reset();
}

void ResearchTimeLeftDisplay::Follow() {
    // Forced, because the text may be out of date even when the number of seconds matches the last
    // one written.
    Render(true);
    if (_research->IsResearched()) return;
    _progressChanged = _research->OnChangePointsProgress.Subscribe(
        [this](ScientificNotation, ScientificNotation) { Render(false); });
    // Once researched, SecondsLeft gives -1 and the text is emptied. OnHide comes last, as it
    // drops all three subscriptions, including this one.
    _researched = _research->Researched.Subscribe([this](ResearchResource&) {
        Render(false);
        OnHide();
    });
    _speedChanged = _researchSpeed->ValueChanged.Subscribe([this](float) { Render(false); });
}

void ResearchTimeLeftDisplay::ChangeLocalization() {
    if (_research != nullptr) Render(true);
}

int ResearchTimeLeftDisplay::SecondsLeft(const ResearchResource& research, float speed) {
    // The negated comparison also turns away a NaN speed, along with zero and negative ones.
    if (research.IsResearched() || !(speed > 0.0f)) return -1;
    const ScientificNotation left =
        (research.TargetPoints().Value() - research.CurrentPoints()) / ScientificNotation(speed);
    // Rounded to milliseconds first, so the noise of the big-number division (750 / 1 gives
    // 750.0000000001) does not add a second.
    const double exact = left.ToDouble();
    // 100 points at speed 8 take 12.5 s and show as 13, while a remainder under half a millisecond
    // becomes 0.
    const double seconds = std::ceil(std::round(exact * 1000.0) / 1000.0);
    // Converting a double beyond the int range is undefined, so the cap comes before the cast;
    // infinity and NaN end up here as well.
    if (!(seconds < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

void ResearchTimeLeftDisplay::Render(bool force) {
    const int seconds = SecondsLeft(*_research, _researchSpeed->Value());
    if (!force && seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _timeLeftText->SetText(seconds < 0 ? std::string() : _timeConverter->GetStringTime(seconds));
}

}  // namespace Game::UI

/*
 * Four ways to open and close a screen behind one interface. Open fires Opening before anything
 * moves and Opened at the end of the transition; Close does the same with Closing and Closed.
 * Awake has to run first, since it ties the close button to Close and, for the pop and the fade,
 * builds the helper that Open and Close use.
 */
#include "ui/window_animations.h"

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "ui/movable_side_ui.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

void CenteredWindowAnimation::Awake() {
    constexpr const char* name = "CenteredWindowAnimation";
    _pop = CenteredPop::Make(_fields.mainPanel, _fields.canvasGroup, _fields.blockPanel, *this, name);
    _closeClicked = Required(_fields.closeButton, *this, name, "close button").OnClick.Subscribe([this] { Close(); });
}

void CenteredWindowAnimation::Open() {
    Opening.Invoke();
    _pop.In(GameObject(), [this] {
        // Switched off before Opened fires, so listeners find the block panel inactive.
        _pop.blockPanel->SetActive(false);
        Opened.Invoke();
    });
}

void CenteredWindowAnimation::Close() {
    Closing.Invoke();
    _pop.Out([this] {
        _pop.blockPanel->SetActive(false);
        // The root view is hidden before Closed fires, so a listener may open this window again
        // without the hide undoing it.
        GameObject().SetActive(false);
        Closed.Invoke();
    });
}

void EmergenceWindowAnimation::Awake() {
    _fade = Emergence::Make(_fields.canvasGroup, _fields.blockPanel, *this, "EmergenceWindowAnimation");
    // Without a close button, some other caller has to call Close.
    if (_fields.closeButton != nullptr) _closeClicked = _fields.closeButton->OnClick.Subscribe([this] { Close(); });
}

void EmergenceWindowAnimation::Open() {
    Opening.Invoke();
    _fade.In(GameObject(), FadeTime, [this] {
        _fade.blockPanel->SetActive(false);
        Opened.Invoke();
    });
}

void EmergenceWindowAnimation::Close() {
    Closing.Invoke();
    _fade.Out(FadeTime, [this] {
        _fade.blockPanel->SetActive(false);
        GameObject().SetActive(false);
        Closed.Invoke();
    });
}

void InstantWindowAnimation::Awake() {
    _closeClicked = Required(_closeButton, *this, "InstantWindowAnimation", "close button").OnClick.Subscribe([this] {
        Close();
    });
}

void InstantWindowAnimation::Open() {
    Opening.Invoke();
    // Listeners to Opening run before the activation, listeners to Opened after it.
    GameObject().SetActive(true);
    Opened.Invoke();
}

void InstantWindowAnimation::Close() {
    Closing.Invoke();
    GameObject().SetActive(false);
    Closed.Invoke();
}

void RetractableWindowAnimation::Awake() {
    _closeClicked = Required(_closeButton, *this, "RetractableWindowAnimation", "close button").OnClick.Subscribe([this] {
        Close();
    });
}

MovableSideUI& RetractableWindowAnimation::MovableSideUiAxisY() {
    // Looked up once and kept; a mover given to the constructor takes precedence over one on the
    // root view.
    if (_movableSideUiAxisY == nullptr) _movableSideUiAxisY = GameObject().GetComponent<MovableSideUI>();
    return Required(_movableSideUiAxisY, *this, "RetractableWindowAnimation", "side mover");
}

void RetractableWindowAnimation::Open() {
    Opening.Invoke();
    GameObject().SetActive(true);
    MovableSideUiAxisY().Show([this] { Opened.Invoke(); });
}

void RetractableWindowAnimation::Close() {
    Closing.Invoke();
    MovableSideUiAxisY().Hide([this] { Closed.Invoke(); });
}

}  // namespace QuelLibrary::UI

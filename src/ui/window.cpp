/*
 * Shared behaviour of dialogs: wiring the close button, refreshing the title on each show, and
 * closing.
 */
#include "ui/window.h"

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

Window::Window(Fields fields)
    : _keyLocalizationNameWindow(std::move(fields.keyLocalizationNameWindow)),
      _windowNameText(fields.windowNameText),
      _closeButton(fields.closeButton) {}

// Subclasses cannot override this and do their setup in OnAwake, which runs once the close button
// is wired.
void Window::Awake() {
    engine::Button& close = Required(_closeButton, *this, "Window", "close button");
    // The virtual Close, so that a subclass's closing animation runs.
    _closeClicked = close.OnClick.Subscribe([this] { Close(); });
    OnAwake();
}

void Window::OnShow() { ChangeLocalization(); }

// Listeners and the callback run while the root is still shown, so a ShowRoot made from either is
// undone by the final HideRoot.
void Window::Close(std::function<void()> callback) {
    OnCloseWindow.Invoke(*this);
    if (callback) callback();
    HideRoot();
}

void Window::ChangeLocalization() {
    // The title is optional; with no Localization instance its text stays as it was.
    if (_windowNameText == nullptr) return;
    if (auto* localization = LocalizationSpace::Localization::Instance())
        _windowNameText->SetText(localization->GetValue(_keyLocalizationNameWindow));
}

void Window::ShowRoot() { GameObject().SetActive(true); }

void Window::HideRoot() { GameObject().SetActive(false); }

}  // namespace QuelLibrary::UI

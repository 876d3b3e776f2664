#pragma once

#include <functional>
#include <string>

#include "base/event.h"
#include "engine/component.h"
#include "localization/localization_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace QuelLibrary::UI {

// A dialog opened with Open(callback); its root view is its own object. The close button is
// required: a window the player cannot close is a scene error.
class Window : public engine::Component, public LocalizationSpace::ILocalizationItem {
public:
    struct Fields {
        std::string keyLocalizationNameWindow;
        engine::Text* windowNameText = nullptr;
        engine::Button* closeButton = nullptr;
    };

    Game::Event<Window&> OnCloseWindow;

    // Shows the window; `callback` runs once it is fully shown.
    virtual void Open(std::function<void()> callback = nullptr) = 0;
    // Notifies OnCloseWindow, runs `callback`, then hides the root view, in that order.
    virtual void Close(std::function<void()> callback = nullptr);
    // The title from the current language.
    void ChangeLocalization() override;

    const std::string& KeyLocalizationNameWindow() const { return _keyLocalizationNameWindow; }
    // Takes effect when the window is next shown or the language changes.
    void SetKeyLocalizationNameWindow(std::string key) { _keyLocalizationNameWindow = std::move(key); }

    void Awake() final;
    void OnShow() override;

protected:
    explicit Window(Fields fields);
    virtual void OnAwake() {}
    void ShowRoot();
    void HideRoot();

private:
    std::string _keyLocalizationNameWindow;
    engine::Text* _windowNameText;
    engine::Button* _closeButton;
    Game::Subscription _closeClicked;
};

}  // namespace QuelLibrary::UI

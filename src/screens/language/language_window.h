#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace Game::UI {

class LanguageItem;

// The list of language buttons. Any choice, the language already shown included, closes the
// window through the animation on its own root view.
class LanguageWindow final : public engine::Component {
public:
    explicit LanguageWindow(std::vector<LanguageItem*> languageItems)
        : _languageItems(std::move(languageItems)) {}

    // The animation on this window's root view, looked up once; null when the scene gave it none.
    QuelLibrary::UI::IWindowAnimation* WindowAnimation();
    const std::vector<LanguageItem*>& Items() const { return _languageItems; }

    void OnShow() override;
    void OnHide() override { _selected.clear(); }

private:
    void OnChangeLanguage();

    std::vector<LanguageItem*> _languageItems;
    QuelLibrary::UI::IWindowAnimation* _windowAnimation = nullptr;
    bool _lookedUp = false;
    std::vector<Subscription> _selected;
};

}  // namespace Game::UI

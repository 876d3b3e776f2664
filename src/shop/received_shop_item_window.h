#pragma once

#include <functional>
#include <string>

#include "ui/window_subclasses.h"

namespace engine {
class Image;
}
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}

namespace Game::Purchasing {

// The confirmation after every shop purchase: the item's picture and title. Opening it saves
// the game, so what was just credited survives the game being killed right after.
class ReceivedShopItemWindow final : public QuelLibrary::UI::EmergingWindow {
public:
    ReceivedShopItemWindow(Fields fields, engine::GameObject* blockPanel, engine::CanvasGroup* canvasGroup,
                           engine::Image* icon, QuelLibrary::LocalizationSpace::LocalizedText* name)
        : EmergingWindow(std::move(fields), blockPanel, canvasGroup), _icon(icon), _name(name) {}

    // The action every confirmation runs first.
    void Init(std::function<void()> saveData) { _saveData = std::move(saveData); }
    // Shows `sprite` and the title `namePurchase`, saves, opens.
    void Init(const std::string& sprite, const std::string& namePurchase);

private:
    engine::Image* _icon;
    QuelLibrary::LocalizationSpace::LocalizedText* _name;
    std::function<void()> _saveData;
};

}  // namespace Game::Purchasing

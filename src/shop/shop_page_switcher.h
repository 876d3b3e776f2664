#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "localization/localization_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game::Purchasing {

class ShopPage;

// A shop page and the tab that shows it.
struct PageButton {
    ShopPage* Page = nullptr;
    engine::Button* SwitchButton = nullptr;
};

// The shop's tabs: one page shown at a time, its title above them.
class ShopPageSwitcher final : public engine::Component,
                               public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    ShopPageSwitcher(engine::Text* pageNameText, std::vector<PageButton> pages)
        : _pageNameText(pageNameText), _pages(std::move(pages)) {}

    // Nothing when `page` is already shown.
    void ShowPage(ShopPage& page);
    ShopPage* ActivePage() const { return _activePage; }
    void ChangeLocalization() override;

    void Awake() override;
    void OnShow() override { ChangeLocalization(); }

private:
    void SetActivePage(ShopPage& page);

    engine::Text* _pageNameText;
    std::vector<PageButton> _pages;
    ShopPage* _activePage = nullptr;
    std::vector<Subscription> _clicks;
};

}  // namespace Game::Purchasing

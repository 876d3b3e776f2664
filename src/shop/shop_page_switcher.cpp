/*
 * Keeps one shop page visible and the title in step with it. Awake connects the tabs, hides the
 * pages and shows the first; later changes go through ShowPage, which hides the old page before
 * SetActivePage shows the new one.
 */
#include "shop/shop_page_switcher.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "shop/shop_page.h"

namespace Game::Purchasing {

void ShopPageSwitcher::Awake() {
    if (_pages.empty()) return;
    for (const PageButton& entry : _pages) {
        if (entry.Page == nullptr) continue;
        ShopPage* page = entry.Page;
        if (entry.SwitchButton != nullptr)
            _clicks.push_back(entry.SwitchButton->OnClick.Subscribe([this, page] { ShowPage(*page); }));
        // A page without a button is hidden too, and can still be reached through ShowPage.
        page->Hide();
    }
    if (_pages.front().Page != nullptr) SetActivePage(*_pages.front().Page);
}

void ShopPageSwitcher::ShowPage(ShopPage& page) {
    if (&page == _activePage) return;
    if (_activePage != nullptr) _activePage->Hide();
    SetActivePage(page);
}

void ShopPageSwitcher::SetActivePage(ShopPage& page) {
    page.Show();
    // Must be set before ChangeLocalization, which takes the title key from the active page.
    _activePage = &page;
    ChangeLocalization();
}

void ShopPageSwitcher::ChangeLocalization() {
    if (_pageNameText == nullptr || _activePage == nullptr) return;
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _pageNameText->SetText(localization->GetValue(_activePage->NamePageKeyLoc()));
}

}  // namespace Game::Purchasing

/*
 * Switches between tab pages by deactivating one page's object and activating another's, and
 * mirrors a page's visibility on a Switch through its Showed and Hided events. In PageSwitcher,
 * Awake checks the pointers and the first Update hides the pages and wires the buttons. Clicks and
 * TrySwitch both end in ShowPage, the one place that raises Switched.
 */
#include "ui/pages.h"

#include <string>

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "platform/services.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace QuelLibrary::UI {

void SwitchablePage::Show() {
    GameObject().SetActive(true);
    Showed.Invoke();
}

void SwitchablePage::Hide() {
    GameObject().SetActive(false);
    Hided.Invoke();
}

void PageSwitcher::Awake() {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        const std::string number = std::to_string(i);
        Required(_pages[i].Page, *this, "PageSwitcher", ("page " + number).c_str());
        Required(_pages[i].Button, *this, "PageSwitcher", ("button for page " + number).c_str());
    }
}

void PageSwitcher::OnShow() {
    // Before the first Update this only records page 0 as active, because ShowPage ignores the
    // page that is already active. On later shows it returns to page 0.
    if (!_pages.empty()) TrySwitch(0);
}

void PageSwitcher::Update(float) {
    if (_started) return;
    _started = true;
    if (_pages.empty()) return;
    for (const SwitchingData& entry : _pages) {
        // Hide raises Hided for each page, so listeners start from the hidden state before the
        // first page raises Showed.
        entry.Page->Hide();
        SwitchablePage* page = entry.Page;
        _clicks.push_back(entry.Button->OnClick.Subscribe([this, page] { ShowPage(*page); }));
    }
    _activePage = _pages.front().Page;
    // Shown directly, since ShowPage would return early for the active page; Switched is not
    // raised for this first page.
    _activePage->Show();
}

void PageSwitcher::TrySwitch(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= _pages.size()) {
        if (Game::Platform::ILog* log = Services().log)
            log->Write("PageSwitcher on '" + GameObject().Name() + "' has no page " + std::to_string(number) + " (" +
                       std::to_string(_pages.size()) + " pages)");
        return;
    }
    // ShowPage dereferences _activePage, so a call that comes before the first Update needs the
    // front page to stand in.
    if (_activePage == nullptr) _activePage = _pages.front().Page;
    ShowPage(*_pages[static_cast<std::size_t>(number)].Page);
}

void PageSwitcher::ShowPage(SwitchablePage& page) {
    if (&page == _activePage) return;
    _activePage->Hide();
    page.Show();
    // Set before Switched, so its handlers read the new page from ActivePage, while handlers of
    // Hided and Showed still read the old one.
    _activePage = &page;
    Switched.Invoke(page);
}

void ActiveImagePageSwitcher::Awake() {
    Switch& state = Required(_switch, *this, "ActiveImagePageSwitcher", "switch");
    SwitchablePage& page = Required(_switchablePage, *this, "ActiveImagePageSwitcher", "page");
    // TrySetState keeps a repeated Show of the same page from raising StateChanged again.
    _showed = page.Showed.Subscribe([&state] { state.TrySetState(true); });
    _hided = page.Hided.Subscribe([&state] { state.TrySetState(false); });
}

void ActiveImagePageSwitcher::OnDestroy() {
    _showed.Reset();
    _hided.Reset();
}

}  // namespace QuelLibrary::UI

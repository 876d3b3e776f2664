#pragma once

#include <cstddef>
#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace QuelLibrary::UI {

class Switch;

// A tab's page: its own object is the view.
class SwitchablePage final : public engine::Component {
public:
    Game::Event<> Showed;
    Game::Event<> Hided;

    void Show();
    void Hide();
};

// Tabs: one page shown at a time. It shows its first page each time it is shown. Its first
// frame hides every page, wires the tab buttons and shows the first page.
class PageSwitcher final : public engine::Component {
public:
    struct SwitchingData {
        SwitchablePage* Page = nullptr;
        engine::Button* Button = nullptr;
    };
    explicit PageSwitcher(std::vector<SwitchingData> pages) : _pages(std::move(pages)) {}

    Game::Event<SwitchablePage&> Switched;

    // Shows page `number` (0-based). A number outside the list leaves the active page and
    // writes a line to the diagnostic log.
    void TrySwitch(int number);
    SwitchablePage* ActivePage() const { return _activePage; }

    void Awake() override;
    void OnShow() override;
    void Update(float deltaTime) override;

private:
    void ShowPage(SwitchablePage& page);

    std::vector<SwitchingData> _pages;
    SwitchablePage* _activePage = nullptr;
    bool _started = false;
    std::vector<Game::Subscription> _clicks;
};

// Mirrors whether its page is shown on a switch (a highlighted tab).
class ActiveImagePageSwitcher final : public engine::Component {
public:
    ActiveImagePageSwitcher(Switch* state, SwitchablePage* switchablePage) : _switch(state), _switchablePage(switchablePage) {}

    void Awake() override;
    void OnDestroy() override;

private:
    Switch* _switch;
    SwitchablePage* _switchablePage;
    Game::Subscription _showed;
    Game::Subscription _hided;
};

}  // namespace QuelLibrary::UI

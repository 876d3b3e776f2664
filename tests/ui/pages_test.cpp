/*
 * Tests a tab switcher that keeps one of several pages shown, a highlight tied to a page, and two
 * looping effects. The PagesTest constructor builds three pages with a button each and logs their
 * events, so a test clicks or calls TrySwitch and compares the log with the pages left active. The
 * switcher picks its first page on the first frame, so tests run a frame before they switch. The
 * effect tests advance time and check scale or alpha on the way.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "ui/animations.h"
#include "ui/pages.h"
#include "ui/switch.h"
#include "ui/ui_fixture.h"

namespace {

using namespace QuelLibrary::UI;
using UiTesting::Log;

class PagesTest : public UiTesting::UiTest {
protected:
    PagesTest() {
        std::vector<PageSwitcher::SwitchingData> data;
        for (const std::string name : {"Production", "Warehouse", "Knowledge"}) {
            auto* page = View(name, &tabs).AddComponent<SwitchablePage>();
            pages.push_back(page);
            buttons.push_back(ButtonOn(tabs, name + "Tab"));
            // The name is captured by value because the loop variable is gone by the time the
            // event fires.
            _subscriptions.push_back(page->Showed.Subscribe([this, name] { log.push_back(name + ".Showed"); }));
            _subscriptions.push_back(page->Hided.Subscribe([this, name] { log.push_back(name + ".Hided"); }));
            data.push_back({page, buttons.back()});
        }
        switcher = tabs.AddComponent<PageSwitcher>(data);
        _subscriptions.push_back(switcher->Switched.Subscribe([this](SwitchablePage& page) {
            log.push_back("Switched:" + page.GameObject().Name());
        }));
    }
    // Joins the names of the active pages in list order, so one comparison catches both a missing
    // page and a second one left on.
    std::string Shown() const {
        std::string shown;
        for (auto* page : pages)
            if (page->GameObject().ActiveSelf()) shown += page->GameObject().Name();
        return shown;
    }

    // Initialised before the constructor body runs, so the loop there can already hang pages under
    // it.
    engine::GameObject& tabs = View("Tabs");
    std::vector<SwitchablePage*> pages;
    std::vector<engine::Button*> buttons;
    PageSwitcher* switcher = nullptr;
    std::vector<Game::Subscription> _subscriptions;
};

TEST_F(PagesTest, FirstFrameShowsTheFirstPageAndTabsSwitchOnce) {
    // Adding the switcher changes no page by itself; all three stay active until a frame runs.
    EXPECT_EQ("ProductionWarehouseKnowledge", Shown());
    app.Frame(0.016f);
    EXPECT_EQ("Production", Shown());
    EXPECT_EQ(pages[0], switcher->ActivePage());

    log.clear();
    buttons[0]->Click();  // the page already shown
    EXPECT_TRUE(log.empty());
    buttons[2]->Click();
    // The old page hides before the new one shows, and Switched comes last, when both have
    // changed.
    EXPECT_EQ((Log{"Production.Hided", "Knowledge.Showed", "Switched:Knowledge"}), log);
    EXPECT_EQ("Knowledge", Shown());

    // Hidden and shown again, it is back on its first page.
    tabs.SetActive(false);
    tabs.SetActive(true);
    EXPECT_EQ("Production", Shown());
}

TEST_F(PagesTest, APageOutsideTheListLeavesTheActivePageAndIsLogged) {
    app.Frame(0.016f);
    switcher->TrySwitch(1);
    // 3 is one past the last index and -1 lies below the first, so both bounds are tried while
    // page 1 is shown.
    for (int number : {3, -1}) {
        log.clear();
        switcher->TrySwitch(number);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ("Warehouse", Shown());
    }
    EXPECT_TRUE(fakes.log.Contains("'Tabs' has no page 3"));
}

TEST_F(PagesTest, MissingPagesOrButtonsAreSceneErrorsAndTheHighlightFollowsItsPage) {
    auto& broken = View("BrokenTabs");
    UiTesting::ExpectSceneError(
        [&] { broken.AddComponent<PageSwitcher>(std::vector<PageSwitcher::SwitchingData>{{pages[0], nullptr}}); }, "BrokenTabs");
    // An empty list is accepted, unlike a null button, and leaves no active page even after a
    // frame.
    auto& empty = View("NoTabs");
    auto* none = empty.AddComponent<PageSwitcher>(std::vector<PageSwitcher::SwitchingData>{});
    app.Frame(0.016f);
    EXPECT_EQ(nullptr, none->ActivePage());

    auto* highlight = View("Highlight").AddComponent<Switch>(false);
    auto* mirror = highlight->GameObject().AddComponent<ActiveImagePageSwitcher>(highlight, pages[1]);
    // No frame runs between click and check, so the highlight has to change within the click
    // itself.
    buttons[1]->Click();
    EXPECT_TRUE(highlight->IsOn());
    buttons[0]->Click();
    EXPECT_FALSE(highlight->IsOn());
    (void)mirror;
}

class EffectsTest : public UiTesting::UiTest {};

TEST_F(EffectsTest, MagnificationPulsesAndStopsAtScaleOne) {
    auto* target = View("Marker").GetComponent<engine::RectTransform>();
    MagnificationAnimation pulse(*target);
    pulse.StartAnimation();
    // Halfway through the 0.75 s growth from 1 to 1.15, the scale is at the exact middle, 1.075.
    RunFor(0.375f);
    EXPECT_NEAR(1.075f, target->LocalScale().x, 1e-3f);
    RunFor(0.375f);
    EXPECT_NEAR(1.15f, target->LocalScale().y, 1e-4f);
    // The way back takes only 0.5 s, so one pulse lasts 1.25 s.
    RunFor(0.5f);
    EXPECT_NEAR(1.0f, target->LocalScale().x, 1e-4f);
    RunFor(0.2f);  // the loop goes on
    EXPECT_GT(target->LocalScale().x, 1.0f);
    pulse.StopAnimation();
    EXPECT_EQ(engine::Vector3::One(), target->LocalScale());
    RunFor(1.0f);
    EXPECT_EQ(engine::Vector3::One(), target->LocalScale());
}

TEST_F(EffectsTest, FlashingBlinksAndRestartsFromZeroWhenShownAgain) {
    auto& view = View("Arrow");
    auto* group = view.AddComponent<engine::CanvasGroup>();
    view.AddComponent<Flashing>(0.5f);
    EXPECT_FLOAT_EQ(0.0f, group->Alpha());
    RunFor(0.25f);
    // Half of the 0.5 s rise: on the out-quad curve that is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(engine::Evaluate(engine::Ease::OutQuad, 0.5f), group->Alpha(), 1e-4f);
    RunFor(0.25f);
    EXPECT_NEAR(1.0f, group->Alpha(), 1e-4f);
    RunFor(0.5f);
    EXPECT_NEAR(0.0f, group->Alpha(), 1e-4f);
    RunFor(0.25f);
    view.SetActive(false);
    RunFor(0.25f);
    const float frozen = group->Alpha();
    // Alpha must not be zero here, or the check after showing the view could not tell a restart
    // from a value left behind.
    EXPECT_GT(frozen, 0.0f);
    view.SetActive(true);
    EXPECT_FLOAT_EQ(0.0f, group->Alpha());
    UiTesting::ExpectSceneError([&] { View("NoGroup").AddComponent<Flashing>(0.5f); }, "NoGroup");
}

}  // namespace

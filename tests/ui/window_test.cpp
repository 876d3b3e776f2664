/*
 * Takes windows through opening, closing, titles and the openers that show them. Events and
 * callbacks are written to the fixture's log, often with a note of whether a view was still shown,
 * so one comparison checks both order and visibility. Animated windows finish only as frames run,
 * so their tests call RunFor between a request and its expected result. Small subclasses supply
 * the concrete windows, and scene errors are checked by the object they name.
 */
#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "ui/loading_window.h"
#include "ui/movable_side_ui.h"
#include "ui/ui_fixture.h"
#include "ui/window_animations.h"
#include "ui/window_openers.h"
#include "ui/window_subclasses.h"

namespace {

using namespace QuelLibrary::UI;
using UiTesting::Log;

// Opens at once, without animation, and leaves Close to the base class, so tests that use it see
// the base closing behaviour.
class PlainWindow final : public Window {
public:
    explicit PlainWindow(Fields fields) : Window(std::move(fields)) {}
    void Open(std::function<void()> callback) override {
        ShowRoot();
        // An empty std::function would throw when called, and the tests do open this window with
        // nullptr.
        if (callback) callback();
    }
};
class ShopResult final : public CenteredWindow {
public:
    ShopResult(Fields fields, Panels panels) : CenteredWindow(std::move(fields), panels) {}
};
class SidePanel final : public RetractableWindow {
public:
    explicit SidePanel(Fields fields) : RetractableWindow(std::move(fields)) {}
};

class WindowTest : public UiTesting::UiTest {
protected:
    // Runs after the base fixture has built the app but before a test body creates a window, so
    // the titles have their texts in time.
    WindowTest() {
        fakes.assets.Texts["Localization/English.json"] = R"({"Data":[{"Key":"SHOP","Value":"Shop"}]})";
        fakes.assets.Texts["Localization/Russian.json"] = R"({"Data":[{"Key":"SHOP","Value":"Магазин"}]})";
    }
    // The base window's and the subclasses' closes differ in whether OnCloseWindow is told.
    void Watch(Window& window) {
        _watch.push_back(window.OnCloseWindow.Subscribe([this](Window&) { log.push_back("OnCloseWindow"); }));
    }
    // Held by the fixture so that the subscriptions outlast Watch; as members of the derived class
    // they are destroyed before the app and the log they write to.
    std::vector<Game::Subscription> _watch;
};

TEST_F(WindowTest, BaseCloseNotifiesThenCallsBackThenHides) {
    auto& root = View("Rate");
    auto* close = ButtonOn(root, "Close");
    auto* window = root.AddComponent<PlainWindow>(Window::Fields{"", nullptr, close});
    Watch(*window);
    // The entry records the root's visibility at the moment of the call, so hiding before the
    // callback would log "callback(hidden)".
    window->Close([&] { log.push_back(root.ActiveSelf() ? "callback(shown)" : "callback(hidden)"); });
    EXPECT_EQ((Log{"OnCloseWindow", "callback(shown)"}), log);
    EXPECT_FALSE(root.ActiveSelf());

    // The close button goes through the virtual Close.
    window->Open(nullptr);
    log.clear();
    close->Click();
    // The click brings no callback of its own, so the notification is the only entry.
    EXPECT_EQ((Log{"OnCloseWindow"}), log);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(WindowTest, WindowsWithoutTheirCloseButtonAreSceneErrors) {
    auto& root = View("DailyBonus");
    // The title key differs from the object's name on purpose: the message must contain
    // 'DailyBonus', not the key.
    UiTesting::ExpectSceneError([&] { root.AddComponent<PlainWindow>(Window::Fields{"DAILY", nullptr, nullptr}); }, "DailyBonus");
    auto& opener = View("Menu");
    auto& target = View("Language");
    target.AddComponent<InstantWindowAnimation>(ButtonOn(target, "Close"));
    // The target has an animation, so its missing open button is an error, and the message names
    // the opener's object, not the target. A target without an animation may have a null button,
    // as the last test shows.
    UiTesting::ExpectSceneError([&] { opener.AddComponent<WindowOpener>(std::vector<WindowOpener::WindowData>{{&target, nullptr}}); },
                                "Menu");
}

TEST_F(WindowTest, CenteredWindowCallsBackBeforeHidingAndDoesNotNotify) {
    auto& root = View("Result");
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto& main = View("Main", &root);
    auto& block = View("Block", &root);
    auto* window = root.AddComponent<ShopResult>(Window::Fields{"", nullptr, ButtonOn(main, "Close")},
                                                 CenteredWindow::Panels{&main, group, &block});
    Watch(*window);
    // Plain "opened" in the log means the block was already inactive when the callback ran.
    window->Open([&] { log.push_back(block.ActiveSelf() ? "opened(blocked)" : "opened"); });
    RunFor(0.28f);
    window->Close([&] { log.push_back(root.ActiveSelf() ? "closed(shown)" : "closed(hidden)"); });
    RunFor(0.28f);
    // Watch is active, yet OnCloseWindow does not appear: this close reports through its callback
    // alone.
    EXPECT_EQ((Log{"opened", "closed(shown)"}), log);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_FALSE(block.ActiveSelf());
}

TEST_F(WindowTest, EmergingWindowFadesOverItsLongerTimeAndRetractableClosesThroughTheBase) {
    auto& root = View("Received");
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto& block = View("Block", &root);
    auto* emerging = root.AddComponent<EmergingWindow>(Window::Fields{"", nullptr, ButtonOn(root, "Close")}, &block, group);
    emerging->Open([&] { log.push_back("opened"); });
    // With steps of 0.005 s this is 68 frames, and the next call adds 3 more, so the opening must
    // finish within frames 69 to 71.
    RunFor(0.34f);
    EXPECT_TRUE(log.empty());
    RunFor(0.015f);
    EXPECT_EQ((Log{"opened"}), log);

    log.clear();
    auto& side = View("Side");
    auto& panel = View("Panel", &side);
    side.AddComponent<MovableSideUiAxisY>(MovableSideUI::Fields{panel.GetComponent<engine::RectTransform>(), 0, 0.35f},
                                          MovableSideUiAxisY::MoveType::Down);
    auto* retractable = side.AddComponent<SidePanel>(Window::Fields{"", nullptr, ButtonOn(panel, "Close")});
    Watch(*retractable);
    retractable->Open([&] { log.push_back("opened"); });
    RunFor(0.36f);
    retractable->Close([&] { log.push_back("closed"); });
    // Right after the request nothing new is logged: both the notification and the callback wait
    // until the 0.35 s slide has run.
    EXPECT_EQ((Log{"opened"}), log);
    RunFor(0.36f);
    EXPECT_EQ((Log{"opened", "OnCloseWindow", "closed"}), log);
    EXPECT_FALSE(side.ActiveSelf());
}

TEST_F(WindowTest, TitleFollowsTheLanguageAndAHiddenWindowRefreshesWhenShown) {
    auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
    ASSERT_NE(nullptr, localization);
    auto& root = View("Shop");
    auto* title = View("Title", &root).AddComponent<engine::Text>();
    // The key is lower case while the file has SHOP, so the title appears only if the lookup
    // ignores that difference.
    auto* window = root.AddComponent<PlainWindow>(Window::Fields{"shop", title, ButtonOn(root, "Close")});
    EXPECT_EQ("Shop", title->GetText());

    localization->SetLanguage(30);
    // The window is shown, so its title changes with the language without being reopened.
    EXPECT_EQ("Магазин", title->GetText());

    // A new key shows only after the window is shown again.
    window->SetKeyLocalizationNameWindow("missing.key");
    EXPECT_EQ("Магазин", title->GetText());
    root.SetActive(false);
    root.SetActive(true);
    // A key with no entry is displayed itself, in upper case.
    EXPECT_EQ("MISSING.KEY", title->GetText());
}

TEST_F(WindowTest, OpenersAndTheLoadingWindowFindTheAnimationOnTheRootView) {
    auto& loading = View("Loading");
    auto* animation = loading.AddComponent<InstantWindowAnimation>(ButtonOn(loading, "Close"));
    // Hidden before the LoadingWindow is added, so the animation has to be found on an inactive
    // view, and the click below has something to show.
    loading.SetActive(false);
    auto* loadingWindow = loading.AddComponent<LoadingWindow>();
    EXPECT_EQ(animation, &loadingWindow->WindowAnimation());

    auto* open = ButtonOn(canvas, "OpenLoading");
    auto& plain = View("NoAnimation");
    // The second entry has neither an animation nor a button and must be accepted without an
    // error.
    canvas.AddComponent<WindowOpener>(std::vector<WindowOpener::WindowData>{{&loading, open}, {&plain, nullptr}});
    open->Click();
    EXPECT_TRUE(loading.ActiveSelf());

    auto& result = View("Result");
    auto* group = result.AddComponent<engine::CanvasGroup>();
    auto& main = View("Main", &result);
    auto* window = result.AddComponent<ShopResult>(Window::Fields{"", nullptr, ButtonOn(main, "Close")},
                                                   CenteredWindow::Panels{&main, group, &View("Block", &result)});
    // Starts hidden, so being active after the click proves that the creator opened it.
    result.SetActive(false);
    auto* openResult = ButtonOn(canvas, "OpenResult");
    canvas.AddComponent<CenteredWindowCreator>(std::vector<CenteredWindowCreator::WindowData>{{window, openResult}});
    openResult->Click();
    EXPECT_TRUE(result.ActiveSelf());

    auto& bare = View("BareLoading");
    // This view has no animation, so asking for one must fail with the view's name.
    UiTesting::ExpectSceneError([&] { bare.AddComponent<LoadingWindow>()->WindowAnimation(); }, "BareLoading");
}

}  // namespace

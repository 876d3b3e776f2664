/*
 * Tests how windows open and close in four variants (scaling with a fade, fade alone, instant and
 * slide) and the movers that slide panels. WindowAnimationTest has a builder for each variant; a
 * test opens or closes the window, steps time in small frames and compares the event log and the
 * state of the parts. Events come as Opening, Opened, Closing, Closed unless a close overlaps the
 * opening. The mover tests check positions at both ends of a slide and which callbacks ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/camera/screen.h"
#include "ui/movable_side_ui.h"
#include "ui/ui_fixture.h"
#include "ui/window_animations.h"

namespace {

using namespace QuelLibrary::UI;
using UiTesting::Log;

// The members are public because the case table further down calls the builders through a
// WindowAnimationTest reference from within a derived test class, where protected access would not
// compile.
class WindowAnimationTest : public UiTesting::UiTest {
public:
    // Plain pointers to objects that live in the application. After root->Destroy() and
    // ApplyPending() they must not be used.
    struct Built {
        engine::GameObject* root;
        IWindowAnimation* animation;
        engine::GameObject* block;  // null for the variants without one
        engine::Button* close;
    };

    Built Centered(const std::string& name) {
        auto& root = View(name);
        auto* group = root.AddComponent<engine::CanvasGroup>();
        // The main panel has to be the first child, because a test fetches it as root->Child(0).
        auto& main = View("MainPanel", &root);
        auto& block = View("BlockPanel", &root);
        block.AddComponent<engine::Image>("block");
        auto* close = ButtonOn(main, "Close");
        auto* animation = root.AddComponent<CenteredWindowAnimation>(CenteredWindowAnimation::Fields{&main, group, &block, close});
        return {&root, animation, &block, close};
    }
    // There is no main panel here: the group on the root carries the fade, and the close button
    // hangs directly under the root.
    Built Emergence(const std::string& name) {
        auto& root = View(name);
        auto* group = root.AddComponent<engine::CanvasGroup>();
        auto& block = View("BlockPanel", &root);
        auto* close = ButtonOn(root, "Close");
        return {&root, root.AddComponent<EmergenceWindowAnimation>(EmergenceWindowAnimation::Fields{group, &block, close}),
                &block, close};
    }
    Built Instant(const std::string& name) {
        auto& root = View(name);
        auto* close = ButtonOn(root, "Close");
        return {&root, root.AddComponent<InstantWindowAnimation>(close), nullptr, close};
    }
    // The animation is given only the close button; the slide itself is done by the mover on the
    // same root, which must be there by the first Open. The mover shifts the child panel, not the
    // root, and the panel is Child(0) for the tests.
    Built Retractable(const std::string& name) {
        auto& root = View(name);
        auto& panel = View("Panel", &root);
        root.AddComponent<MovableSideUiAxisY>(
            MovableSideUI::Fields{panel.GetComponent<engine::RectTransform>(), 0, 0.35f}, MovableSideUiAxisY::MoveType::Up);
        auto* close = ButtonOn(panel, "Close");
        return {&root, root.AddComponent<RetractableWindowAnimation>(close), nullptr, close};
    }
};

TEST_F(WindowAnimationTest, CenteredPopInShowsTheBlockPanelAtOnceAndSettlesAfterTheWholeChain) {
    Built window = Centered("Offer");
    // Starting hidden proves that Open activates the root by itself.
    window.root->SetActive(false);
    Record(*window.animation, "offer");
    auto* group = window.root->GetComponent<engine::CanvasGroup>();
    auto* main = window.root->Child(0).GetComponent<engine::RectTransform>();

    window.animation->Open();
    EXPECT_EQ((Log{"offer.Opening"}), log);
    EXPECT_TRUE(window.root->ActiveSelf());
    EXPECT_TRUE(window.block->ActiveSelf());
    // No frame has run since Open, so the starting pose of alpha 0 and scale 0.5 is set within the
    // call.
    EXPECT_FLOAT_EQ(0.0f, group->Alpha());
    EXPECT_FLOAT_EQ(0.5f, main->LocalScale().x);
    EXPECT_FLOAT_EQ(0.0f, main->LocalScale().z);

    RunFor(0.1f);  // halfway through the 0.2 s growth, on the out-quad curve
    // The growth goes from 0.5 to 1.05, slightly past full size, hence the span of 0.55. At half
    // time the curve gives 0.75, so the scale is 0.5 + 0.55 * 0.75 = 0.9125.
    EXPECT_NEAR(0.5f + 0.55f * engine::Evaluate(engine::Ease::OutQuad, 0.5f), main->LocalScale().y, 1e-4f);
    // The fade spans the whole 0.275 s and not just the growth, so the same moment is only about
    // 0.36 of its way.
    EXPECT_NEAR(engine::Evaluate(engine::Ease::OutQuad, 0.1f / 0.275f), group->Alpha(), 1e-4f);
    // Now at 0.265 s, two frames before the end: Opened must not have come yet.
    RunFor(0.165f);
    EXPECT_EQ(1u, log.size());
    EXPECT_TRUE(window.block->ActiveSelf());
    RunFor(0.015f);
    EXPECT_EQ((Log{"offer.Opening", "offer.Opened"}), log);
    EXPECT_FLOAT_EQ(1.0f, main->LocalScale().x);
    EXPECT_FLOAT_EQ(1.0f, main->LocalScale().z);
    EXPECT_FLOAT_EQ(1.0f, group->Alpha());
    EXPECT_FALSE(window.block->ActiveSelf());

    // The close button closes; the root view is hidden before Closed reaches anyone.
    bool shownWhenClosed = true;
    // The order can only be seen from inside the callback. The flag starts as true, so a callback
    // that never runs fails the test too.
    auto probe = window.animation->Closed.Subscribe([&] { shownWhenClosed = window.root->ActiveSelf(); });
    window.close->Click();
    EXPECT_TRUE(window.block->ActiveSelf());
    RunFor(0.285f);
    EXPECT_EQ((Log{"offer.Opening", "offer.Opened", "offer.Closing", "offer.Closed"}), log);
    EXPECT_FALSE(shownWhenClosed);
    EXPECT_FLOAT_EQ(0.5f, main->LocalScale().x);
    EXPECT_FLOAT_EQ(0.0f, group->Alpha());
    EXPECT_FALSE(window.block->ActiveSelf());
}

TEST_F(WindowAnimationTest, EveryVariantRunsTheFourEventsInOrderWithItsTiming) {
    struct Case {
        const char* name;
        // Takes the fixture as a parameter, since the lambdas in the table capture nothing.
        std::function<Built(WindowAnimationTest&, const std::string&)> build;
        float openTime;  // seconds until Opened; the close takes as long
    };
    const Case cases[] = {
        {"centred", [](WindowAnimationTest& t, const std::string& n) { return t.Centered(n); }, 0.275f},
        {"fade", [](WindowAnimationTest& t, const std::string& n) { return t.Emergence(n); }, 0.275f},
        {"instant", [](WindowAnimationTest& t, const std::string& n) { return t.Instant(n); }, 0.0f},
        {"slide", [](WindowAnimationTest& t, const std::string& n) { return t.Retractable(n); }, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rounds share one log, so what the previous window wrote has to go first.
        log.clear();
        Built window = c.build(*this, c.name);
        Record(*window.animation, "w");
        window.animation->Open();
        // An instant window has raised both events by the time Open returns, so it goes straight
        // to the common check without a frame.
        if (c.openTime > 0.0f) {
            EXPECT_EQ((Log{"w.Opening"}), log);
            // Stops two frames of 0.005 s short of the end, and the 0.015 s below goes one frame
            // past it. For 0.275 s that means checks at 0.265 s and 0.28 s, with a frame to spare
            // for rounding in the summed steps.
            RunFor(c.openTime - 0.01f);
            EXPECT_EQ((Log{"w.Opening"}), log);
            RunFor(0.015f);
        }
        EXPECT_EQ((Log{"w.Opening", "w.Opened"}), log);
        EXPECT_TRUE(window.root->ActiveInHierarchy());
        if (window.block != nullptr) {
            EXPECT_FALSE(window.block->ActiveSelf());
        }

        window.animation->Close();
        if (c.openTime > 0.0f) {
            // Opening, Opened and Closing make three; Closed has to wait for the full time.
            EXPECT_EQ(3u, log.size());
            if (window.block != nullptr) {
                EXPECT_TRUE(window.block->ActiveSelf());
            }
            RunFor(c.openTime - 0.01f);
            EXPECT_EQ(3u, log.size());
            RunFor(0.015f);
        }
        EXPECT_EQ((Log{"w.Opening", "w.Opened", "w.Closing", "w.Closed"}), log);
        // The slide keeps its root shown; the mover hides the panel.
        const bool slide = std::string(c.name) == "slide";
        EXPECT_EQ(slide, window.root->ActiveSelf());
        if (slide) {
            EXPECT_FALSE(window.root->Child(0).ActiveSelf());
        }
        // Destruction takes effect in ApplyPending, so the next round starts without the old
        // window.
        window.root->Destroy();
        app.ApplyPending();
    }
}

TEST_F(WindowAnimationTest, ACentredCloseDuringTheOpeningLetsBothFinishAndEndsHidden) {
    Built window = Centered("Offer");
    Record(*window.animation, "w");
    window.animation->Open();
    RunFor(0.1f);
    window.animation->Close();
    // The opening ends at 0.275 s and the close, begun at 0.1 s, at 0.375 s, so both are over by
    // 0.4 s. The close does not cancel the opening, which is why Opened comes after Closing.
    RunFor(0.3f);
    EXPECT_EQ((Log{"w.Opening", "w.Closing", "w.Opened", "w.Closed"}), log);
    EXPECT_FALSE(window.root->ActiveSelf());
}

TEST_F(WindowAnimationTest, RequiredPartsMissingAreSceneErrorsNamingTheObject) {
    auto& a = View("Shop");
    UiTesting::ExpectSceneError([&] { a.AddComponent<InstantWindowAnimation>(nullptr); }, "Shop");
    auto& b = View("Prestige");
    auto* group = b.AddComponent<engine::CanvasGroup>();
    auto& main = View("Main", &b);
    // The main panel also stands in as the block panel, so the close button is the only null part.
    UiTesting::ExpectSceneError(
        [&] { b.AddComponent<CenteredWindowAnimation>(CenteredWindowAnimation::Fields{&main, group, &main, nullptr}); }, "Prestige");
    auto& c = View("Boosters");
    UiTesting::ExpectSceneError([&] { c.AddComponent<RetractableWindowAnimation>(nullptr); }, "Boosters");
    // A slide without a mover fails on first use, also naming the window.
    auto& d = View("Settings");
    auto* slide = d.AddComponent<RetractableWindowAnimation>(ButtonOn(d, "Close"));
    UiTesting::ExpectSceneError([&] { slide->Open(); }, "Settings");
    // The fade works without a close button.
    auto& e = View("Fade");
    EXPECT_NO_THROW(e.AddComponent<EmergenceWindowAnimation>(
        EmergenceWindowAnimation::Fields{e.AddComponent<engine::CanvasGroup>(), &View("Block", &e), nullptr}));
}

class MoverTest : public UiTesting::UiTest {};

TEST_F(MoverTest, VerticalMoverSpansItsOffsetAndAnInterruptedMoveNeverCallsBack) {
    // The last two fields are anchored Y positions. With offset 0 the panel travels its own
    // height: Down ends at 40 - 300 = -260 and Up at 40 + 300 = 340. An offset of 120 replaces the
    // height, giving 40 - 120 = -80.
    struct Case {
        int offset;
        MovableSideUiAxisY::MoveType type;
        float hidden, shown;
    };
    // A panel 300 high authored at anchored Y 40.
    const Case cases[] = {{0, MovableSideUiAxisY::MoveType::Down, 40.0f, -260.0f},
                          {0, MovableSideUiAxisY::MoveType::Up, 40.0f, 340.0f},
                          {120, MovableSideUiAxisY::MoveType::Down, 40.0f, -80.0f}};
    for (const Case& c : cases) {
        auto& panel = View("Panel");
        auto* rect = panel.GetComponent<engine::RectTransform>();
        // The mover uses this position as its hidden end, so it is set before the mover is added.
        rect->SetAnchoredPosition({0, 40});
        auto* mover = panel.AddComponent<MovableSideUiAxisY>(MovableSideUI::Fields{rect, c.offset, 0.35f}, c.type);
        // PositionMoving packs the hidden position into the first component and the shown one into
        // the second; both are Y values.
        EXPECT_EQ((engine::Vector2{c.hidden, c.shown}), mover->PositionMoving());

        Log calls;
        mover->Show([&] { calls.push_back("shown"); });
        // At 0.2 s of 0.35 s the panel is still on its way when Hide arrives, so the callback of
        // Show must be dropped for good.
        RunFor(0.2f);
        mover->Hide([&] { calls.push_back("hidden"); });
        RunFor(0.4f);
        EXPECT_EQ((Log{"hidden"}), calls);
        EXPECT_FLOAT_EQ(c.hidden, rect->AnchoredPosition().y);
        EXPECT_FALSE(panel.ActiveSelf());
        // A full Show after the interrupted one proves that the mover still works and calls back
        // again.
        mover->Show([&] { calls.push_back("shown"); });
        RunFor(0.4f);
        EXPECT_FLOAT_EQ(c.shown, rect->AnchoredPosition().y);
        EXPECT_EQ((Log{"hidden", "shown"}), calls);
        panel.Destroy();
        app.ApplyPending();
    }
}

TEST_F(MoverTest, HorizontalAndFullScreenMoversUseWidthAndSafeArea) {
    auto& side = View("Side");
    auto* rect = side.GetComponent<engine::RectTransform>();
    // The panel is 500 wide, so a slide by its own width from -500 ends at 0.
    rect->SetAnchoredPosition({-500, 0});
    auto* horizontal = side.AddComponent<MovableSideUIAxisX>(MovableSideUI::Fields{rect, 0, 0.35f});
    bool shown = false;
    horizontal->Show([&] { shown = true; });
    RunFor(0.4f);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(0.0f, rect->AnchoredPosition().x);

    // The safe area is 2300 high on a 2400 screen, so the distance of 2300 below can only come
    // from the safe area.
    engine::Screen screen{1080, 2400, {0, 0, 1080, 2300}};
    auto& full = canvas.CreateChild("Full");
    auto* fullRect = full.AddComponent<engine::RectTransform>(engine::RectTransform::Stretch());
    auto* mover = full.AddComponent<MovableFullRectSideUIAxisY>(MovableSideUI::Fields{fullRect, 0, 0.35f}, screen);
    // Adding the mover already puts the panel at its hidden end; no Hide has been called.
    EXPECT_FLOAT_EQ(-2300.0f, fullRect->LocalPosition().y);
    mover->Show();
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(0.0f, fullRect->LocalPosition().y);
    mover->Hide();
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(-2300.0f, fullRect->LocalPosition().y);
    EXPECT_FALSE(full.ActiveSelf());
}

}  // namespace

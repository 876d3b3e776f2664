/*
 * Tests a queue that opens windows one after another. The windows fade over time and log events
 * under their own names, so one log shows the order across them. AddWindow opens a window at once
 * if none is current; otherwise it waits until the current one starts closing or, if it is that
 * same window, until the close has completed.
 */
#include <gtest/gtest.h>

#include "ui/ui_fixture.h"
#include "ui/window_animations.h"
#include "ui/window_queue.h"

namespace {

using namespace QuelLibrary::UI;
using UiTesting::Log;

class WindowQueueTest : public UiTesting::UiTest {
protected:
    IWindowAnimation& Window(const std::string& name) {
        auto& root = View(name);
        // Hidden from the start, so the window appears only when the queue opens it.
        root.SetActive(false);
        auto* group = root.AddComponent<engine::CanvasGroup>();
        auto& block = View("Block", &root);
        auto* animation = root.AddComponent<EmergenceWindowAnimation>(EmergenceWindowAnimation::Fields{group, &block, nullptr});
        Record(*animation, name);
        return *animation;
    }
    WindowQueue queue;
};

TEST_F(WindowQueueTest, ThreeWindowsOpenOneAtATimeEachWhenThePreviousStartsClosing) {
    IWindowAnimation& first = Window("Daily");
    IWindowAnimation& second = Window("Offline");
    IWindowAnimation& third = Window("Chest");
    queue.AddWindow(first);
    queue.AddWindow(second);
    queue.AddWindow(third);
    EXPECT_EQ(&first, queue.CurrentWindow());
    // The current window is not counted: three were added and two wait.
    EXPECT_EQ(2u, queue.QueuedCount());
    RunFor(0.3f);
    EXPECT_EQ((Log{"Daily.Opening", "Daily.Opened"}), log);

    // The second opens inside the first's Closing, before the first has closed.
    first.Close();
    EXPECT_EQ((Log{"Daily.Opening", "Daily.Opened", "Daily.Closing", "Offline.Opening"}), log);
    EXPECT_EQ(&second, queue.CurrentWindow());
    RunFor(0.3f);
    log.clear();
    second.Close();
    EXPECT_EQ((Log{"Offline.Closing", "Chest.Opening"}), log);
    RunFor(0.3f);

    log.clear();
    third.Close();
    // The queue is idle as soon as the last window starts closing, not when it has closed.
    EXPECT_EQ(nullptr, queue.CurrentWindow());
    EXPECT_EQ((Log{"Chest.Closing"}), log);
    // Idle again: the next window opens at once.
    queue.AddWindow(first);
    EXPECT_EQ((Log{"Chest.Closing", "Daily.Opening"}), log);
    EXPECT_EQ(&first, queue.CurrentWindow());
}

TEST_F(WindowQueueTest, AWindowQueuedWhileCurrentOpensAgainOnceItsCloseCompletesAndTheQueueGoesOn) {
    IWindowAnimation& window = Window("Daily");
    IWindowAnimation& after = Window("Chest");
    queue.AddWindow(window);
    // A second entry for the current window is kept, not dropped as a duplicate.
    queue.AddWindow(window);
    queue.AddWindow(after);
    RunFor(0.3f);
    window.Close();
    // Still closing: it is not opened inside its own closing.
    EXPECT_EQ((Log{"Daily.Opening", "Daily.Opened", "Daily.Closing"}), log);
    EXPECT_EQ(&window, queue.CurrentWindow());
    // Covers the rest of the close and the reopening, 0.275 s each, or 0.55 s together.
    RunFor(0.6f);
    EXPECT_EQ((Log{"Daily.Opening", "Daily.Opened", "Daily.Closing", "Daily.Closed", "Daily.Opening", "Daily.Opened"}),
              log);
    // Really shown again, and fully opaque.
    engine::GameObject& root = *app.FindObject("Daily");
    EXPECT_TRUE(root.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(1.0f, root.GetComponent<engine::CanvasGroup>()->Alpha());
    EXPECT_EQ(1u, queue.QueuedCount());

    log.clear();
    // A different window is next this time, so it opens inside the closing again.
    window.Close();
    EXPECT_EQ((Log{"Daily.Closing", "Chest.Opening"}), log);
    EXPECT_EQ(&after, queue.CurrentWindow());
    EXPECT_EQ(0u, queue.QueuedCount());
}

}  // namespace

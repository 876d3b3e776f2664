// The tutorial's two small widgets: the pulse that points at the next control, and the lock
// that holds a control while the tutorial runs.

#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "tutorial/pulsation.h"
#include "tutorial/switch_group_activity.h"
#include "ui/ui_fixture.h"

namespace Game::Tutorial {
namespace {

class TutorialWidgetsTest : public UiTesting::UiTest {};

TEST_F(TutorialWidgetsTest, APulseSwellsToOnePointOneAndBackEveryThirtyFiveHundredthsUntilStopped) {
    auto* target = View("Building").GetComponent<engine::RectTransform>();
    Pulsation pulse;
    pulse.Pulsate(*target);
    // Half of the 0.35 second swell, so the expected scale is the default ease at 0.5, applied to
    // the extra tenth.
    RunFor(0.175f);
    EXPECT_NEAR(1.0f + 0.1f * engine::Evaluate(engine::TweenRunner::DefaultEase, 0.5f), target->LocalScale().x, 1e-3f);
    RunFor(0.175f);
    EXPECT_NEAR(1.1f, target->LocalScale().y, 1e-4f);
    // The way back takes as long as the swell, which makes a full cycle 0.7 seconds.
    RunFor(0.35f);
    EXPECT_NEAR(1.0f, target->LocalScale().x, 1e-4f);
    RunFor(0.2f);  // and again
    EXPECT_GT(target->LocalScale().x, 1.0f);
    pulse.Stop();
    // Stop resets the scale at once, with no frame in between. The second that follows shows that
    // no tween is left to move it again.
    EXPECT_EQ(engine::Vector3::One(), target->LocalScale());
    RunFor(1.0f);
    EXPECT_EQ(engine::Vector3::One(), target->LocalScale());
}

TEST_F(TutorialWidgetsTest, APulseMovedToAnotherTargetLeavesTheFirstAtScaleOne) {
    auto* first = View("Upgrade").GetComponent<engine::RectTransform>();
    auto* second = View("Bar").GetComponent<engine::RectTransform>();
    Pulsation pulse;
    pulse.Pulsate(*first);
    RunFor(0.2f);
    // Moves the pulse without calling Stop first, so Pulsate itself must end the old tween and
    // restore the first target. The frames after it would reveal a tween still running there.
    pulse.Pulsate(*second);
    RunFor(0.2f);
    EXPECT_EQ(engine::Vector3::One(), first->LocalScale());
    EXPECT_GT(second->LocalScale().x, 1.0f);
    EXPECT_EQ(pulse.Target(), second);
}

TEST_F(TutorialWidgetsTest, TheLockHoldsTheButtonAndGivesBackItsOwnState) {
    engine::GameObject& view = View("Shop");
    auto* button = view.AddComponent<engine::Button>();
    auto* group = view.AddComponent<engine::CanvasGroup>();
    // The second argument decides whether the lock may change the group's opacity; the next test
    // passes false.
    SwitchGroupActivity lock(*group, true);
    int clicks = 0;
    Subscription clicked = button->OnClick.Subscribe([&] { ++clicks; });

    // TrySwitch returns whether the state changed, so asking for the current state gives false.
    EXPECT_FALSE(lock.TrySwitch(true)) << "it starts unlocked and changes nothing";
    EXPECT_TRUE(lock.TrySwitch(false));
    // The button's own interactable flag is untouched; the click is refused because of the group.
    EXPECT_FALSE(button->Click());
    EXPECT_FLOAT_EQ(SwitchGroupActivity::LockedAlpha, group->Alpha());
    // A button disabled by its own presenter meanwhile stays disabled when unlocked.
    button->SetInteractable(false);
    lock.Switch(true);
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    EXPECT_TRUE(button->Click());
    // Of the three clicks tried, the two refused ones must not raise OnClick.
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(1.0f, group->Alpha());
}

TEST_F(TutorialWidgetsTest, ALockOnAGroupItDoesNotOwnLeavesItsOpacityAlone) {
    engine::GameObject& view = View("Marker");
    auto* button = view.AddComponent<engine::Button>();
    auto* group = view.AddComponent<engine::CanvasGroup>(0.3f);
    SwitchGroupActivity lock(*group, false);
    // Locking still blocks the button here, while the opacity of 0.3 set at creation stays through
    // both switches.
    lock.Switch(false);
    EXPECT_FALSE(button->Click());
    EXPECT_FLOAT_EQ(0.3f, group->Alpha());
    lock.Switch(true);
    EXPECT_TRUE(button->Click());
    EXPECT_FLOAT_EQ(0.3f, group->Alpha());
}

}  // namespace
}  // namespace Game::Tutorial

/*
 * Drives tweens by whole frames with chosen lengths and compares the widget's value after each
 * one. A tween belongs to its target widget, takes its start value from it, and is advanced by the
 * application's frame loop. It ends by reaching its goal, by Kill, or with the destruction of its
 * target, and only the first of these runs the completion callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "support/fake_services.h"

namespace {

class TweenTest : public ::testing::Test {
protected:
    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    engine::GameObject& view = app.CreateObject("View");
    engine::CanvasGroup* group = view.AddComponent<engine::CanvasGroup>(0.0f);
    engine::RectTransform* rect = view.AddComponent<engine::RectTransform>();
    engine::Image* image = view.AddComponent<engine::Image>("bar");
};

TEST_F(TweenTest, FollowsItsCurveFrameByFrameAndLandsExactly) {
    struct Case {
        engine::Ease ease;
        float afterQuarter, afterHalf;
    };
    // Out-quad is 1 - (1 - t)²: a quarter of the way in time gives 1 - 0.75² = 0.4375, and half
    // gives 1 - 0.5² = 0.75.
    for (const Case c : {Case{engine::Ease::Linear, 0.25f, 0.5f}, Case{engine::Ease::OutQuad, 0.4375f, 0.75f}}) {
        // The previous round left the alpha at 1, and a tween starts from the current value.
        group->SetAlpha(0.0f);
        int completed = 0;
        engine::Tween::Fade(*group, 1.0f, 1.0f).SetEase(c.ease).OnComplete([&] { ++completed; });
        app.Frame(0.25f);
        EXPECT_FLOAT_EQ(c.afterQuarter, group->Alpha());
        app.Frame(0.25f);
        EXPECT_FLOAT_EQ(c.afterHalf, group->Alpha());
        app.Frame(0.25f);
        EXPECT_EQ(0, completed);
        // Runs past the end, to 1.05 s of 1 s. The value must stop at exactly 1 and not overshoot.
        app.Frame(0.3f);
        EXPECT_FLOAT_EQ(1.0f, group->Alpha());
        EXPECT_EQ(1, completed);
        app.Frame(0.25f);
        EXPECT_EQ(1, completed);
    }
}

TEST_F(TweenTest, DefaultsToOutQuadAndWaitsForItsDelay) {
    rect->SetAnchoredPosition({0, 40});
    engine::Tween::AnchorPosY(*rect, -260.0f, 1.0f).SetDelay(0.5f);
    app.Frame(0.25f);
    rect->SetAnchoredPosition({0, 100});  // read when the delay is over, not at the call
    // 0.75 s have passed in total, of which 0.5 s were the delay.
    app.Frame(0.5f);
    // 0.25 s into the move: out-quad gives 0.4375 of the way from 100 to -260.
    EXPECT_FLOAT_EQ(100.0f - 360.0f * 0.4375f, rect->AnchoredPosition().y);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallbacksAndLeavesOtherTargets) {
    bool fadeDone = false, fillDone = false;
    engine::Tween::Fade(*group, 1.0f, 1.0f).SetEase(engine::Ease::Linear).OnComplete([&] { fadeDone = true; });
    engine::Tween::Scale(*rect, 2.0f, 1.0f).SetEase(engine::Ease::Linear);
    engine::Tween::Fill(*image, 0.0f, 1.0f).OnComplete([&] { fillDone = true; });
    app.Frame(0.5f);
    // Kill goes by target widget, not by game object: the image's fill runs on to its end although
    // all three widgets share one object.
    engine::Tween::Kill(*group);
    engine::Tween::Kill(*rect);
    app.Frame(1.0f);
    EXPECT_FLOAT_EQ(0.5f, group->Alpha());
    // Half of the way from 1 to 2 when it was killed.
    EXPECT_FLOAT_EQ(1.5f, rect->LocalScale().y);
    EXPECT_FALSE(fadeDone);
    EXPECT_TRUE(fillDone);
    EXPECT_FLOAT_EQ(0.0f, image->FillAmount());
}

TEST_F(TweenTest, AChainStartedFromCallbacksKeepsItsLengthAndDestroyedTargetsLoseTheirTweens) {
    std::vector<std::string> order;
    engine::Tween::Scale(*rect, 1.05f, 0.2f).OnComplete([&] {
        order.push_back("grown");
        // Started inside the callback of the first step, so the runner has to accept a new tween
        // while it is advancing others.
        engine::Tween::Scale(*rect, 1.0f, 0.1f).OnComplete([&] { order.push_back("settled"); });
    });
    app.Frame(0.15f);
    EXPECT_TRUE(order.empty());
    // 0.2 + 0.1 end together at 0.3: the second step gets the 0.1 the first left over.
    app.Frame(0.15f);
    EXPECT_EQ((std::vector<std::string>{"grown", "settled"}), order);
    EXPECT_FLOAT_EQ(1.0f, rect->LocalScale().x);

    engine::Tween::Fade(*group, 0.0f, 1.0f);
    // Makes sure a tween is really running, or the count of zero below would prove nothing.
    EXPECT_TRUE(engine::TweenRunner::Instance().IsTweening(group));
    view.Destroy();
    app.Frame(0.1f);  // the destruction takes effect at the end of this frame
    EXPECT_EQ(0u, engine::TweenRunner::Instance().ActiveCount());
    app.Frame(1.0f);  // nothing runs on the destroyed widget
}

}  // namespace

/*
 * Feeds pointer and wheel events to an input object, lets a router turn them into clicks, drags
 * and scrolls, and checks what the objects on a canvas see of them. The fixture puts one button on
 * a canvas and counts its clicks; the tests add labels, panels and scroll views over or beside it.
 * Pointer tests go through one frame helper, since per-frame input has to be cleared, filled and
 * routed in that order. The last test leaves the canvas aside and looks up a collider by a world
 * point.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/camera/box_collider_2d.h"
#include "engine/input/input.h"
#include "engine/input/ui_raycaster.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/transform.h"
#include "support/fake_services.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Both anchors and the pivot sit at the parent's bottom left corner, so x and y place the
// rectangle's own bottom left corner and w and h are its size. At(100, 100, 200, 100) spans x 100
// to 300 and y 100 to 200.
RectTransform::Layout At(float x, float y, float w, float h) { return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}}; }

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        canvas.AddComponent<engine::Canvas>();
        auto& buy = canvas.CreateChild("Buy");
        buy.AddComponent<RectTransform>(At(100, 100, 200, 100));
        buy.AddComponent<engine::Image>("button");
        button = buy.AddComponent<engine::Button>();
        clicked = button->OnClick.Subscribe([this] { ++clicks; });
    }
    // Runs one whole frame. The events go in after BeginFrame, which would otherwise wipe the
    // press, release and wheel flags, and before Process, which acts on them. A tap therefore
    // takes two calls, one for the press and one for the release.
    void Frame(const std::function<void()>& events) {
        input.BeginFrame();
        events();
        router.Process();
    }

    // The order of these members matters, as they are built from top to bottom: the application
    // takes the fakes' services, the canvas is created by the application, and the router takes
    // both application and input. They are destroyed in reverse, so the subscription goes before
    // the application that owns the button.
    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    engine::GameObject& canvas = app.CreateObject("Canvas");
    engine::Input input;
    engine::PointerRouter router{app, input};
    engine::Button* button = nullptr;
    Game::Subscription clicked;
    int clicks = 0;
};

TEST_F(InputTest, PerFrameFlagsLastOneFrameAndTheWheelIsNamed) {
    input.BeginFrame();
    input.PointerDown({10, 10});
    input.Scroll(0.1f);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(1));
    EXPECT_FLOAT_EQ(0.1f, input.GetAxis("Mouse ScrollWheel"));
    EXPECT_FLOAT_EQ(0.0f, input.GetAxis("Horizontal"));
    // A new frame drops the press flag and the wheel amount, but the button still counts as held
    // until PointerUp.
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(0.0f, input.GetAxis("Mouse ScrollWheel"));
    input.PointerUp({10, 10});
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputTest, ATapClicksTheTopmostButtonAndABlockPanelCatchesIt) {
    Frame([&] { input.PointerDown({150, 150}); });
    // The release is 2 pixels off the press on each axis and still on the button, so it counts as
    // a click.
    Frame([&] { input.PointerUp({152, 148}); });
    EXPECT_EQ(1, clicks);
    EXPECT_TRUE(router.Raycaster().IsPointerOver({150, 150}));
    EXPECT_FALSE(router.Raycaster().IsPointerOver({500, 500}));

    // A label drawn over the button (a sibling, not its child) lets the tap through.
    for (bool withText : {false, true}) {
        // Created after the button, the label is drawn over it. Its rectangle is the same as the
        // button's, so the tap point is under both.
        auto& price = canvas.CreateChild("Price");
        price.AddComponent<RectTransform>(At(100, 100, 200, 100));
        if (withText)
            price.AddComponent<engine::Text>("100");
        else
            price.AddComponent<engine::Text>();
        Frame([&] { input.PointerDown({150, 150}); });
        Frame([&] { input.PointerUp({150, 150}); });
        price.Destroy();
        // Completes the removal, so the second round starts without the first round's label.
        app.ApplyPending();
    }
    // One click from the first tap and one from each of the two label rounds.
    EXPECT_EQ(3, clicks);
    clicks = 1;

    // Released elsewhere: no click.
    Frame([&] { input.PointerDown({150, 150}); });
    // The button ends at x 300 and y 200, so this release is well outside it.
    Frame([&] { input.PointerUp({600, 600}); });
    EXPECT_EQ(1, clicks);

    // A block panel drawn over the button takes the tap.
    auto& block = canvas.CreateChild("Block");
    block.AddComponent<RectTransform>(RectTransform::Stretch());
    block.AddComponent<engine::Image>("block");
    Frame([&] { input.PointerDown({150, 150}); });
    Frame([&] { input.PointerUp({150, 150}); });
    EXPECT_EQ(1, clicks);
    // The raycast names the object on top at the point, which is the panel even though it has no
    // button of its own.
    EXPECT_EQ(&block, router.Raycaster().Raycast({150, 150}));
    // A group that lets the pointer through uncovers it again.
    block.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(&button->GameObject(), router.Raycaster().Raycast({150, 150}));
}

// The answer for a point is kept between changes of the layout; each kind of change is seen.
TEST_F(InputTest, TheKeptHitTestFollowsEveryChangeUnderThePoint) {
    // The same point is asked about after each change, and the expected answer mostly alternates
    // between button and cover, so an answer kept too long shows up as the wrong object.
    const Vector2 point{150, 150};
    engine::GameObject* buy = &button->GameObject();
    ASSERT_EQ(buy, router.Raycaster().Raycast(point));
    auto& cover = canvas.CreateChild("Cover");
    auto* rect = cover.AddComponent<RectTransform>(At(0, 0, 400, 400));
    EXPECT_EQ(buy, router.Raycaster().Raycast(point)) << "no graphic yet";
    auto* image = cover.AddComponent<engine::Image>("cover");
    EXPECT_EQ(&cover, router.Raycaster().Raycast(point));
    image->SetRaycastTarget(false);
    EXPECT_EQ(buy, router.Raycaster().Raycast(point));
    image->SetRaycastTarget(true);
    EXPECT_EQ(&cover, router.Raycaster().Raycast(point));
    // The cover moves to x and y 500 to 900, away from the point at 150, 150.
    rect->SetAnchoredPosition({500, 500});
    EXPECT_EQ(buy, router.Raycaster().Raycast(point));
    // Puts the cover back over the point, so that hiding it is what uncovers the button next.
    rect->SetAnchoredPosition({0, 0});
    cover.SetActive(false);
    EXPECT_EQ(buy, router.Raycaster().Raycast(point));
    cover.SetActive(true);
    auto* group = cover.AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(&cover, router.Raycaster().Raycast(point));
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(buy, router.Raycaster().Raycast(point));
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(&cover, router.Raycaster().Raycast(point));
    buy->SetParent(&cover);
    EXPECT_EQ(buy, router.Raycaster().Raycast(point)) << "now drawn after the cover";
    // The button is a child of the cover by now and goes with it. The hit test has to notice this
    // at once, as no ApplyPending runs before the next check.
    cover.Destroy();
    EXPECT_EQ(nullptr, router.Raycaster().Raycast(point));
}

// The viewport spans y 400 to 800. The content hangs from its top edge and is 1000 units tall, 600
// more than fits, which leaves room to scroll. The entry takes the top 100 units, y 700 to 800, so
// the press at 100, 750 lands on its button.
TEST_F(InputTest, ADragInsideAScrollViewScrollsInsteadOfClicking) {
    auto& viewport = canvas.CreateChild("Viewport");
    viewport.AddComponent<RectTransform>(At(0, 400, 500, 400));
    viewport.AddComponent<engine::Image>("mask");
    auto& content = viewport.CreateChild("Content");
    auto* contentRect = content.AddComponent<RectTransform>(RectTransform::Layout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 1000}});
    auto& entry = content.CreateChild("Entry");
    entry.AddComponent<RectTransform>(RectTransform::Layout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 100}});
    entry.AddComponent<engine::Image>("entry");
    int entryClicks = 0;
    auto sub = entry.AddComponent<engine::Button>()->OnClick.Subscribe([&] { ++entryClicks; });
    auto* scroll = viewport.AddComponent<engine::ScrollRect>(contentRect);

    Frame([&] { input.PointerDown({100, 750}); });
    Frame([&] { input.PointerMove({100, 850}); });
    Frame([&] { input.PointerUp({100, 900}); });
    // The offset follows the pointer from 750 to 900: 100 from the move and 50 more from the
    // release position.
    EXPECT_FLOAT_EQ(150.0f, scroll->Offset().y);
    EXPECT_EQ(0, entryClicks);

    // The wheel scrolls the view under the pointer: a notch up, back toward the start.
    Frame([&] { input.Scroll(0.1f); });
    // A wheel value of 0.1 takes 100 off the offset, from 150 to 50.
    EXPECT_FLOAT_EQ(50.0f, scroll->Offset().y);
    // Not over the view, the wheel leaves it alone.
    Frame([&] {
        input.PointerMove({800, 750});
        input.Scroll(-0.1f);
    });
    EXPECT_FLOAT_EQ(50.0f, scroll->Offset().y);
}

// The router is in the middle of a drag when its scroll view disappears. The move and the release
// that follow must get through without using the destroyed component.
TEST_F(InputTest, AScrollViewDestroyedDuringADragIsLetGo) {
    auto& viewport = canvas.CreateChild("Viewport");
    viewport.AddComponent<RectTransform>(At(0, 400, 500, 400));
    viewport.AddComponent<engine::Image>("mask");
    auto& content = viewport.CreateChild("Content");
    auto* contentRect = content.AddComponent<RectTransform>(RectTransform::Layout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 1000}});
    viewport.AddComponent<engine::ScrollRect>(contentRect);

    Frame([&] { input.PointerDown({100, 750}); });
    Frame([&] { input.PointerMove({100, 850}); });
    // The screen goes away under the finger (a scene reload, a closed window's list).
    viewport.Destroy();
    app.ApplyPending();
    Frame([&] { input.PointerMove({100, 900}); });
    Frame([&] { input.PointerUp({100, 950}); });
    EXPECT_EQ(nullptr, router.Raycaster().Raycast({100, 750}));
}

// The collider is 1 by 1, scaled by 2 and centred on 2, 3, so it covers x 1 to 3 and y 2 to 4. The
// first point is just inside its corner and the second is 0.1 past its right side.
TEST_F(InputTest, TheWorldHitTestFindsTheColliderUnderAPoint) {
    auto& factory = app.CreateObject("Factory");
    factory.AddComponent<engine::Transform>(engine::Vector3{2, 3, 0}, engine::Vector3{2, 2, 1});
    auto* collider = factory.AddComponent<engine::BoxCollider2D>(Vector2{1, 1});
    EXPECT_EQ(collider, engine::OverlapPoint(app, {2.9f, 3.9f}));
    EXPECT_EQ(nullptr, engine::OverlapPoint(app, {3.1f, 3.0f}));
    factory.SetActive(false);
    // This is the centre of the collider, so only the inactive object explains the miss.
    EXPECT_EQ(nullptr, engine::OverlapPoint(app, {2.0f, 3.0f}));
}

}  // namespace

/*
 * Checks the screen rectangles computed from anchors, pivot, offsets, scale and canvas size. Each
 * test builds a small tree under a canvas, reads a rectangle, and in most cases changes something
 * and reads it again. Rectangles have their origin at the bottom left with y growing upward, and a
 * canvas given no screen size measures 1080 by 1920. Since rectangles are kept between reads, a
 * change to a parent has to reach its children too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "support/fake_services.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class RectTest : public ::testing::Test {
protected:
    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
};

// Compares field by field with a tolerance of a few rounding steps, so a failure shows which of
// the four values is off.
void ExpectRect(Rect expected, Rect actual) {
    EXPECT_FLOAT_EQ(expected.x, actual.x);
    EXPECT_FLOAT_EQ(expected.y, actual.y);
    EXPECT_FLOAT_EQ(expected.width, actual.width);
    EXPECT_FLOAT_EQ(expected.height, actual.height);
}

TEST_F(RectTest, ScreenRectFollowsAnchorsPivotAndTheCanvasScale) {
    struct Case {
        const char* name;
        Vector2 screen;
        // The values are, in order, anchor min, anchor max, pivot, anchored position and size
        // delta. Where the two anchors differ on an axis, the size delta is added to the distance
        // between them instead of being the size itself.
        RectTransform::Layout layout;
        Rect expected;
    };
    // Worked through for the first two: the centre 540, 960 less half of 200 by 100 gives 440,
    // 910. The top bar has its top at 1920 - 40 = 1880, and 300 below that is 1580.
    const Case cases[] = {
        // 200 x 100 centred on the reference screen.
        {"centred", {1080, 1920}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {440, 910, 200, 100}},
        // Pinned to the top edge with the pivot on its own top, 40 units down.
        {"top bar", {1080, 1920}, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 300}}, {0, 1580, 1080, 300}},
        // Stretched with 10-unit margins, on a screen twice the reference: pixels double.
        {"stretched x2", {2160, 3840}, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {20, 20, 2120, 3800}},
        // A wider screen (same height): the blended factor is sqrt(2) and the canvas widens.
        {"wide", {2160, 1920}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}}, {0, 0, 141.42136f, 141.42136f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& root = app.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>(c.screen);
        auto& panel = root.CreateChild("Panel");
        auto* rect = panel.AddComponent<RectTransform>(c.layout);
        ExpectRect(c.expected, rect->ScreenRect());
        root.Destroy();
        app.ApplyPending();
    }
}

// Screen rectangles are kept between changes of the layout; every kind of change is seen.
TEST_F(RectTest, AKeptScreenRectFollowsEveryChangeOfTheLayout) {
    struct Case {
        const char* name;
        // All but the last two cases change the parent and then look at the child, which tests
        // that a change is passed down the tree.
        std::function<void(engine::GameObject& canvas, RectTransform& parent, RectTransform& child)> change;
    };
    const Case cases[] = {
        {"anchored position", [](auto&, RectTransform& p, auto&) { p.SetAnchoredPosition({30, 40}); }},
        {"size", [](auto&, RectTransform& p, auto&) { p.SetSizeDelta({500, 300}); }},
        {"pivot", [](auto&, RectTransform& p, auto&) { p.SetPivot({1, 1}); }},
        {"anchor min", [](auto&, RectTransform& p, auto&) { p.SetAnchorMin({0.2f, 0.1f}); }},
        {"anchor max", [](auto&, RectTransform& p, auto&) { p.SetAnchorMax({0.9f, 0.8f}); }},
        {"offset min", [](auto&, RectTransform& p, auto&) { p.SetOffsetMin({-50, -20}); }},
        {"offset max", [](auto&, RectTransform& p, auto&) { p.SetOffsetMax({70, 90}); }},
        {"scale", [](auto&, RectTransform& p, auto&) { p.SetLocalScale({2, 2, 1}); }},
        {"local position", [](auto&, RectTransform& p, auto&) { p.SetLocalPosition({12, 34, 0}); }},
        {"world position", [](auto&, RectTransform& p, auto&) { p.SetPosition({120, 340, 0}); }},
        {"new parent", [](engine::GameObject& canvas, auto&, RectTransform& c) { c.GameObject().SetParent(&canvas); }},
        {"screen", [](engine::GameObject& canvas, auto&, auto&) {
             // No rectangle is touched here; the canvas alone changes, and everything below it has
             // to be computed again.
             canvas.GetComponent<engine::Canvas>()->SetScreenSize({2160, 3840});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& canvas = app.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& parentObject = canvas.CreateChild("Parent");
        auto* parent = parentObject.AddComponent<RectTransform>(
            RectTransform::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 200}, {400, 200}});
        // The parent's corner is at 440, 1060, so the child starts at 440 + 300 + 10 = 750 and
        // 1060 + 150 + 10 = 1220. The anchor at three quarters is off the parent's centre; a child
        // anchored at the centre would not move when the parent grows about its middle.
        auto* child = parentObject.CreateChild("Child").AddComponent<RectTransform>(
            RectTransform::Layout{{0.75f, 0.75f}, {0.75f, 0.75f}, {0, 0}, {10, 10}, {50, 50}});
        // This read is needed before the change: without it no rectangle would have been kept that
        // could go stale.
        const Rect before = child->ScreenRect();
        c.change(canvas, *parent, *child);
        const Rect after = child->ScreenRect();
        // Any one differing value is enough. The check shows that the rectangle was computed
        // again, not that the new numbers are right.
        EXPECT_FALSE(before.x == after.x && before.y == after.y && before.width == after.width &&
                     before.height == after.height);
        canvas.Destroy();
        app.ApplyPending();
    }
}

TEST_F(RectTest, ChildRectsNestAndCarryTheirParentsScale) {
    auto& root = app.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    auto& panel = root.CreateChild("Panel");
    auto* panelRect = panel.AddComponent<RectTransform>(RectTransform::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400}});
    auto& icon = panel.CreateChild("Icon");
    auto* iconRect = icon.AddComponent<RectTransform>(RectTransform::Layout{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}});
    // The panel spans 340 to 740 across and 760 to 1160 up. The icon's top right corner sits on
    // the panel's, which gives 740 - 100 = 640 and 1160 - 50 = 1110.
    ExpectRect({640, 1110, 100, 50}, iconRect->ScreenRect());

    // Halving the panel about its centre halves and pulls in the icon in its corner.
    panelRect->SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect({440, 860, 200, 200}, panelRect->ScreenRect());
    // The icon sits 300, 350 units from the panel's corner: 150, 175 pixels now.
    ExpectRect({590, 1035, 50, 25}, iconRect->ScreenRect());
}

TEST_F(RectTest, OffsetsAndLocalPositionAreViewsOfTheSameLayout) {
    auto& root = app.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    auto& panel = root.CreateChild("Panel");
    auto* rect = panel.AddComponent<RectTransform>(RectTransform::Stretch());

    // The safe-area fitting lowers the top edge; the bottom edge stays.
    rect->SetOffsetMax({0, -100});
    EXPECT_EQ((Vector2{0, 0}), rect->OffsetMin());
    EXPECT_EQ((Vector2{0, -100}), rect->OffsetMax());
    ExpectRect({0, 0, 1080, 1820}, rect->ScreenRect());

    // Moves only the left and bottom edges. The top stays at 1820, so the height becomes 1820 - 20
    // = 1800 and the width 1080 - 10 = 1070.
    rect->SetOffsetMin({10, 20});
    ExpectRect({10, 20, 1070, 1800}, rect->ScreenRect());

    // Moving the local position moves the anchored position by the same amount.
    const auto before = rect->AnchoredPosition();
    // The two positions may be measured from different origins, so the checks compare how far each
    // one moves, not their values.
    const auto local = rect->LocalPosition();
    rect->SetLocalPosition({local.x, local.y - 300, 0});
    EXPECT_FLOAT_EQ(before.y - 300, rect->AnchoredPosition().y);
    EXPECT_FLOAT_EQ(before.x, rect->AnchoredPosition().x);
}

}  // namespace

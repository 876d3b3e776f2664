#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/widgets/transform.h"
#include "ui/camera_components.h"
#include "ui/ui_fixture.h"

namespace {

using namespace QuelLibrary::UI;
using engine::Vector2;

// A 1080 x 1920 screen; the camera at the origin shows 10 world units of height, so one world
// unit is 192 pixels.
class CameraTest : public UiTesting::UiTest {
protected:
    CameraTest() {
        auto& object = app.CreateObject("MainCamera");
        cameraTransform = object.AddComponent<engine::Transform>();
        camera = object.AddComponent<engine::Camera>(screen, 5.0f);
        input.SetUiHitTest([this](Vector2 p) { return uiArea.Contains(p); });
    }
    void Frame(const std::function<void()>& events) {
        input.BeginFrame();
        events();
        app.Frame(0.016f);
    }
    float X() const { return cameraTransform->Position().x; }
    float Y() const { return cameraTransform->Position().y; }

    engine::Screen screen;
    engine::Input input;
    engine::Rect uiArea{0, 0, 1080, 200};  // a bottom bar of buttons
    engine::Transform* cameraTransform = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenPointsMapToTheWorldAroundTheCamera) {
    cameraTransform->SetPosition({2, -1, -10});
    const auto centre = camera->ScreenToWorldPoint({540, 960, 0});
    EXPECT_FLOAT_EQ(2.0f, centre.x);
    EXPECT_FLOAT_EQ(-1.0f, centre.y);
    EXPECT_FLOAT_EQ(-10.0f, centre.z);
    const auto corner = camera->ScreenToWorldPoint({1080, 1920, 0});
    EXPECT_FLOAT_EQ(2.0f + 5.625f / 2.0f, corner.x);
    EXPECT_FLOAT_EQ(4.0f, corner.y);
}

TEST_F(CameraTest, ADragKeepsTheGrabbedPointUnderTheFingerWithinTheLimits) {
    app.CreateObject("Map").AddComponent<CameraDrag>(input, *camera, 1.0f);
    Frame([&] { input.PointerDown({540, 960}); });
    Frame([&] { input.PointerMove({540 - 96, 960 + 48}); });  // left half a unit, up a quarter
    EXPECT_FLOAT_EQ(0.5f, X());
    EXPECT_FLOAT_EQ(-0.25f, Y());
    // Far to the left: x stops at the limit, y still follows.
    Frame([&] { input.PointerMove({540 - 960, 960 + 96}); });
    EXPECT_FLOAT_EQ(1.0f, X());
    EXPECT_FLOAT_EQ(-0.5f, Y());
    Frame([&] { input.PointerUp({540 - 960, 960 + 96}); });
    Frame([&] { input.PointerMove({540, 960}); });
    EXPECT_FLOAT_EQ(1.0f, X());
    EXPECT_FLOAT_EQ(-0.5f, Y());
}

TEST_F(CameraTest, APressOnTheInterfaceOrASecondFingerStopsThePan) {
    auto* drag = app.CreateObject("Map").AddComponent<CameraDrag>(input, *camera, 10.0f);
    Frame([&] { input.PointerDown({540, 100}); });  // on the button bar
    Frame([&] { input.PointerMove({540, 900}); });  // then over the map
    EXPECT_FALSE(drag->IsDrag());
    EXPECT_FLOAT_EQ(0.0f, Y());
    Frame([&] { input.PointerUp({540, 900}); });

    Frame([&] { input.PointerDown({540, 960}); });
    EXPECT_TRUE(drag->IsDrag());
    const engine::Touch two[] = {{0, {540, 960}, {}}, {1, {700, 960}, {}}};
    Frame([&] { input.SetTouches(two, 2); });
    EXPECT_FALSE(drag->IsDrag());
    // Back to one finger: still no pan until a new press.
    Frame([&] {
        input.SetTouches(two, 1);
        input.PointerMove({300, 960});
    });
    EXPECT_FLOAT_EQ(0.0f, X());
}

TEST_F(CameraTest, WheelAndPinchZoomWithinTheLimits) {
    app.CreateObject("Map").AddComponent<CameraSize>(input, *camera, CameraSize::MinMax{3, 8}, 10.0f);
    struct Step {
        float wheel;
        float size;
    };
    // One notch up zooms in by 0.25; the size stays in [3, 8].
    Frame([&] { input.PointerMove({540, 960}); });
    for (const Step step : {Step{0.1f, 4.75f}, Step{-0.4f, 5.75f}, Step{-2.0f, 8.0f}, Step{3.0f, 3.0f}}) {
        Frame([&] { input.Scroll(step.wheel); });
        EXPECT_FLOAT_EQ(step.size, camera->OrthographicSize());
    }
    // The wheel over the interface scrolls that, not the map.
    Frame([&] {
        input.PointerMove({540, 100});
        input.Scroll(-1.0f);
    });
    EXPECT_FLOAT_EQ(3.0f, camera->OrthographicSize());
    camera->SetOrthographicSize(5.0f);
    // Two fingers 30 pixels further apart than last frame, speed 10: the size shrinks by 1.
    const engine::Touch apart[] = {{0, {400, 900}, {-15, 0}}, {1, {700, 900}, {15, 0}}};
    Frame([&] {
        input.PointerMove({550, 900});  // the primary pointer follows the first finger, over the map
        input.SetTouches(apart, 2);
    });
    EXPECT_FLOAT_EQ(4.0f, camera->OrthographicSize());
    // Pinching over the interface does nothing.
    input.SetUiHitTest([](Vector2) { return true; });
    Frame([&] { input.SetTouches(apart, 2); });
    EXPECT_FLOAT_EQ(4.0f, camera->OrthographicSize());
}

// The shown plots stay in sight: a drag stops where the outermost one is still a fifth of the
// view inside its edge, hidden plots do not count, and zooming in brings the camera back.
TEST_F(CameraTest, TheMapKeepsItsShownPlotsInSight) {
    auto* drag = app.CreateObject("Map").AddComponent<CameraDrag>(input, *camera, 100.0f);
    auto& near = app.CreateObject("Near");
    near.AddComponent<engine::Transform>(engine::Vector3{1.0f, 2.0f, 0.0f});
    auto& far = app.CreateObject("Far");
    far.AddComponent<engine::Transform>(engine::Vector3{30.0f, -40.0f, 0.0f});
    far.SetActive(false);  // not yet researched
    drag->KeepInSight({&near, &far}, 0.2f);
    // Half the view is 5 units high and 2.8125 wide: the camera goes at most 3 and 1.6875
    // units past the plot.
    Frame([&] { input.PointerDown({540, 960}); });
    Frame([&] { input.PointerMove({540 + 1920, 960 - 3840}); });  // ten units right, twenty down
    EXPECT_FLOAT_EQ(1.0f - 1.6875f, X());
    EXPECT_FLOAT_EQ(2.0f + 3.0f, Y());
    Frame([&] { input.PointerUp({540 + 1920, 960 - 3840}); });

    // Zoomed in to 2 units: the camera comes back to 1.2 units past the plot.
    camera->SetOrthographicSize(2.0f);
    Frame([] {});
    EXPECT_FLOAT_EQ(2.0f + 1.2f, Y());

    // Toward the far plot the camera stops 1.2 units below the near one, until the far one is
    // shown (a unit is now 480 pixels: the drag asks for 8 units down).
    Frame([&] { input.PointerDown({540, 960}); });
    Frame([&] { input.PointerMove({540, 960 + 3840}); });
    EXPECT_FLOAT_EQ(2.0f - 1.2f, Y());
    Frame([&] { input.PointerUp({540, 960 + 3840}); });
    far.SetActive(true);
    Frame([&] { input.PointerDown({540, 960}); });
    Frame([&] { input.PointerMove({540, 960 + 3840}); });
    EXPECT_FLOAT_EQ(0.8f - 8.0f, Y());
}

TEST_F(CameraTest, SafeAreaLowersTheTopEdgeByTheUnsafeHeight) {
    struct Case {
        float screenHeight, safeHeight, top;
    };
    for (const Case c : {Case{2400, 2300, -100}, Case{1920, 1920, 0}}) {
        engine::Screen device{1080, c.screenHeight, {0, 0, 1080, c.safeHeight}};
        auto& panel = canvas.CreateChild("Hud");
        auto* rect = panel.AddComponent<engine::RectTransform>(engine::RectTransform::Stretch());
        panel.AddComponent<SafeAreaResolution>(device);
        EXPECT_FLOAT_EQ(c.top, rect->OffsetMax().y);
        EXPECT_FLOAT_EQ(0.0f, rect->OffsetMin().y);
    }
}

}  // namespace

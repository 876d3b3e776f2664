/*
 * Passes a changed screen size on to the host and the canvases, and runs a frame by routing the
 * input before the application advances.
 */
#include "scenes/frame_step.h"

#include "engine/application.h"
#include "engine/widgets/canvas.h"
#include "scenes/scene_host.h"

namespace Game::Scenes {

void FrameStep::Fit(float width, float height) {
    // Both sizes start at -1, so the first real size gets past this check.
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    engine::Screen& screen = _host.Screen();
    screen.Width = width;
    screen.Height = height;
    screen.SafeArea = {0.0f, 0.0f, width, height};
    for (engine::Canvas* canvas : _app.FindObjectsOfType<engine::Canvas>()) canvas->SetScreenSize({width, height});
}

void FrameStep::Advance(float deltaTime) {
    _host.Route();
    _app.Frame(deltaTime);
}

}  // namespace Game::Scenes

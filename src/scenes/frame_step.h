#pragma once

namespace engine {
class Application;
}

namespace Game::Scenes {

class SceneHost;

// The game's share of one frame, the same in every host: the headless loop, the desktop
// window's loop and the browser's animation frames (where nothing may wait or sleep) call it
// once a frame, after SceneHost::BeginFrame() and the frame's input events.
class FrameStep {
public:
    FrameStep(engine::Application& app, SceneHost& host) : _app(app), _host(host) {}

    // The game's screen takes this size (the letterboxed area, in pixels); the canvases follow.
    // Canvases made later take the screen's size when they are made, so the walk over every
    // component to find the canvases is only needed when the size changes.
    void Fit(float width, float height);
    // The frame's pointer input reaches the interface, then the game advances.
    void Advance(float deltaTime);

private:
    engine::Application& _app;
    SceneHost& _host;
    float _width = -1.0f;
    float _height = -1.0f;
};

}  // namespace Game::Scenes

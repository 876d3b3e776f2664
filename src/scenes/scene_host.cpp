/*
 * Feeds scripted finger events to the input, one per frame, and routes the pointer to the UI.
 * QueueTap and QueueDrag only append events; BeginFrame delivers the oldest, and Route lets the
 * router process input once Attach has created it.
 */
#include "scenes/scene_host.h"

#include "engine/application.h"

namespace Game::Scenes {

SceneHost::SceneHost(engine::Screen screen) : _screen(screen) {}
SceneHost::~SceneHost() = default;

void SceneHost::Attach(engine::Application& app) {
    _router = std::make_unique<engine::PointerRouter>(app, _input);
    engine::PointerRouter* router = _router.get();
    // The hit test holds a raw router pointer, so it is set anew with each new router.
    _input.SetUiHitTest([router](engine::Vector2 point) { return router->Raycaster().IsPointerOver(point); });
    _queue.clear();
}

void SceneHost::BeginFrame() {
    _input.BeginFrame();
    if (_queue.empty()) return;
    // Copied because pop_front destroys the element. A Held event matches no branch, so its frame
    // passes without new input.
    const FingerEvent event = _queue.front();
    _queue.pop_front();
    if (event.finger == Finger::Down) _input.PointerDown(event.position);
    if (event.finger == Finger::Move) _input.PointerMove(event.position);
    if (event.finger == Finger::Up) _input.PointerUp(event.position);
}

void SceneHost::Route() {
    if (_router) _router->Process();
}

void SceneHost::QueueTap(engine::Vector2 position, int holdFrames) {
    _queue.push_back({Finger::Down, position});
    // A held finger: frames with nothing new between the press and the release.
    for (int i = 1; i < holdFrames; ++i) _queue.push_back({Finger::Held, position});
    _queue.push_back({Finger::Up, position});
}

void SceneHost::QueueDrag(engine::Vector2 from, engine::Vector2 to, int steps) {
    _queue.push_back({Finger::Down, from});
    // At least one step avoids dividing by zero. Four steps from x 0 to 100 move to 25, 50, 75 and
    // 100.
    const int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        _queue.push_back({Finger::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    _queue.push_back({Finger::Up, to});
}

}  // namespace Game::Scenes

#pragma once

#include <cstdint>
#include <optional>

#include "hosts/desktop/renderer.h"
#include "hosts/shared/draw_list.h"
#include "hosts/shared/letterbox.h"

namespace engine {
class Application;
}

namespace Game::Desktop {

// The drawing half of a host's frame, the same in the desktop window and in the browser: after
// the frame step, what the screen shows is collected and drawn only where it differs from the
// picture on the screen. An idle game whose screen does not change draws nothing and presents
// nothing, which is what keeps it cheap on a phone's battery and a browser's main thread.
class FrameDrawer {
public:
    FrameDrawer(Renderer& renderer, Renderer::Output output) : _renderer(renderer), _output(output) {}

    // Collects the frame's draw list for the letterboxed `area` and draws what changed on the
    // screen since the last frame drawn. `force` draws everything (the picture on the screen
    // was lost, or a picture of this frame is wanted). True when something was drawn and the
    // caller must present it; false when the picture on the screen is still this frame's.
    bool Draw(const engine::Application& app, const Hosts::PixelRect& area, int outputW, int outputH, bool force);

    const Hosts::DrawList& List() const { return _list; }
    // Frames drawn (and to be presented) so far.
    int Drawn() const { return _drawn; }

private:
    Renderer& _renderer;
    Renderer::Output _output;
    Hosts::DrawList _list;
    // The fingerprint of the list last drawn, with the area's size.
    std::optional<std::uint64_t> _shown;
    int _drawn = 0;
};

}  // namespace Game::Desktop

#include "hosts/desktop/frame_drawer.h"

namespace Game::Desktop {

bool FrameDrawer::Draw(const engine::Application& app, const Hosts::PixelRect& area, int outputW, int outputH, bool force) {
    _list.Collect(app, {static_cast<float>(area.w), static_cast<float>(area.h)});
    const std::uint64_t fingerprint =
        _list.Fingerprint() ^ (static_cast<std::uint64_t>(area.w) << 32 | static_cast<std::uint64_t>(area.h));
    // The same list as on the screen: nothing to measure or compare item by item, unless the
    // renderer owes the screen a part drawn better.
    if (!force && _shown == fingerprint && !_renderer.RepaintPending()) return false;
    if (force) _renderer.Invalidate();
    // Something changed, but perhaps only where nothing of it shows (a ring turning under an
    // open window's panel): the renderer's damage says whether the screen changed at all.
    const bool drawn = _renderer.DrawChanges(_list, area, outputW, outputH, _output);
    _shown = fingerprint;
    if (drawn) ++_drawn;
    return drawn;
}

}  // namespace Game::Desktop

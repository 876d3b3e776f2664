// The desktop host's tests run SDL without a display or a sound card, whatever the machine has.
#include <cstdlib>

namespace {
const bool driversChosen = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace

// SDL keeps a per-thread error buffer for the life of the process and never frees it; the
// library ships without symbols, so the leak checker is told by the library's name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

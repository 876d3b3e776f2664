#pragma once

#include "hosts/desktop/desktop_options.h"

namespace Game::Desktop {

// The game in a window: the game scene drawn with SDL2, fed real pointer, key and touch input
// and played through SDL2_mixer. Returns the process's exit code: 2 when no display can be
// opened, 1 when the content cannot be used.
int RunDesktop(const DesktopOptions& options);

}  // namespace Game::Desktop

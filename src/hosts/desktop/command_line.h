#pragma once

// The command line of `chainworks`, read the same way by the program a player starts and by
// the window's own program (`chainworks-window`), which the first starts for a window.

#include <optional>

#include "hosts/desktop/desktop_options.h"
#include "hosts/headless/headless_host.h"

namespace Game::Desktop {

struct GameCommand {
    bool headless = false;
    DesktopOptions desktop;
    Headless::HeadlessOptions headlessOptions;
    // Set when the command is already answered (help, --version, a mistake): the exit status.
    std::optional<int> exitNow;
};

GameCommand ParseGameCommand(int argc, char** argv);

// An installed game keeps its content in <prefix>/share/chainworks/content beside <prefix>/bin
// (or <prefix>/libexec/chainworks for the window's program); both hosts find it there unless
// told otherwise.
void UseInstalledContent();

}  // namespace Game::Desktop

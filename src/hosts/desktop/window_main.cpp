// chainworks-window: the game in its window, the program `chainworks` becomes when a window is
// asked for. It reads the same command line (and plays --headless too, if started by hand).

#include <iostream>

#include "app/start_checks.h"
#include "hosts/desktop/command_line.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/headless/headless_host.h"
#include "platform/file_size_limit.h"

int main(int argc, char** argv) {
    Game::Platform::TreatFileSizeLimitAsFullDisk();
    const Game::Desktop::GameCommand command = Game::Desktop::ParseGameCommand(argc, argv);
    if (command.exitNow) return *command.exitNow;
    Game::Desktop::UseInstalledContent();
    if (command.headless)
        return Game::RunReportingErrors(std::cerr, [&] { return Game::Headless::RunHeadless(command.headlessOptions); });
    return Game::RunReportingErrors(std::cerr, [&] { return Game::Desktop::RunDesktop(command.desktop); });
}

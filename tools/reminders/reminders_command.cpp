// `chainworks-tools reminders`: list the reminders the game has scheduled.
#include <iostream>
#include <memory>

#include "command_registry.h"
#include "platform/data_path.h"
#include "platform/disk_files.h"
#include "platform/system_clock.h"
#include "reminders/reminder_listing.h"

namespace {

const Tools::CommandRegistration registration([](CLI::App& app, int& exitCode) {
    // Outlives the installer through the callback's copy of the pointer; the parser writes the
    // folder into it later.
    auto dataDir = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("reminders", "List the reminders the game has scheduled");
    command->add_option("--data-dir", *dataDir,
                        "The game's data folder (default: $CHAINWORKS_DATA_DIR, $XDG_DATA_HOME/chainworks, "
                        "~/.local/share/chainworks)");
    command->callback([dataDir, &exitCode] {
        // An empty folder name counts as not given, so DefaultDataPath receives nullopt and picks
        // the default itself.
        Game::Platform::DiskFiles files(
            Game::Platform::DefaultDataPath(dataDir->empty() ? std::nullopt : std::optional<std::string>(*dataDir)));
        Game::Platform::SystemClock clock;
        // A schedule that cannot be understood gives 1, while a missing one is reported as no
        // reminders and gives 0.
        exitCode = Tools::Reminders::ListReminders(files, clock, std::cout, std::cerr);
    });
});

}  // namespace

#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <vector>

namespace Tools {

// Each tool folder adds its subcommands to the one `chainworks-tools` program by defining a
// static CommandRegistration; main() calls every registered function before parsing.
using CommandInstaller = std::function<void(CLI::App& app, int& exitCode)>;

std::vector<CommandInstaller>& CommandInstallers();

struct CommandRegistration {
    explicit CommandRegistration(CommandInstaller installer) {
        CommandInstallers().push_back(std::move(installer));
    }
};

}  // namespace Tools

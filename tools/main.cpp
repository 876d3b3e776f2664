#include "command_registry.h"

#include <iostream>

namespace Tools {
std::vector<CommandInstaller>& CommandInstallers() {
    static std::vector<CommandInstaller> installers;
    return installers;
}
}  // namespace Tools

int main(int argc, char** argv) {
    CLI::App app{"Chainworks developer tools"};
    app.require_subcommand(1);
    int exitCode = 0;
    for (auto& install : Tools::CommandInstallers()) install(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return exitCode;
}

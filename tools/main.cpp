#include "command_registry.h"

#include <iostream>

#include "platform/file_size_limit.h"

namespace Tools {
std::vector<CommandInstaller>& CommandInstallers() {
    static std::vector<CommandInstaller> installers;
    return installers;
}
}  // namespace Tools

int main(int argc, char** argv) {
    Game::Platform::TreatFileSizeLimitAsFullDisk();
    CLI::App app{"Chainworks developer tools"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("chainworks-tools ") + CHAINWORKS_VERSION);
    int exitCode = 0;
    for (auto& install : Tools::CommandInstallers()) install(app, exitCode);
    // `chainworks-tools help` is what people type first: the same text as --help, and exit 0.
    app.add_subcommand("help", "Show the commands and their options")->callback([&app] {
        // Formatted directly: App::help() would show the help of the `help` command itself.
        std::cout << app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        // Nothing below may end the tool unexplained.
        std::cerr << "chainworks-tools: " << e.what() << '\n';
        return 1;
    }
    return exitCode;
}

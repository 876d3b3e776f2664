#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/process_runner.h"

namespace Game::Testing {

// Programs that are "installed" by name, each run noted with its arguments and answered with a
// chosen exit status.
class FakeProcessRunner final : public Platform::IProcessRunner {
public:
    std::optional<std::string> FindProgram(const std::string& program) const override {
        if (auto it = Installed.find(program); it != Installed.end()) return it->second;
        return std::nullopt;
    }
    int Run(const std::vector<std::string>& arguments) override {
        Runs.push_back(arguments);
        if (!arguments.empty())
            if (auto it = ExitStatus.find(arguments.front()); it != ExitStatus.end()) return it->second;
        return 0;
    }

    std::map<std::string, std::string> Installed = {{"systemd-run", "/usr/bin/systemd-run"},
                                                    {"systemctl", "/usr/bin/systemctl"},
                                                    {"notify-send", "/usr/bin/notify-send"}};
    // By program path; a program not listed exits 0.
    std::map<std::string, int> ExitStatus;
    std::vector<std::vector<std::string>> Runs;
};

}  // namespace Game::Testing

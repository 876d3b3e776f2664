#pragma once

#include "platform/process_runner.h"

namespace Game::Platform {

// Programs started with posix_spawn, standard input and output on /dev/null.
class SpawnProcessRunner final : public IProcessRunner {
public:
    std::optional<std::string> FindProgram(const std::string& program) const override;
    int Run(const std::vector<std::string>& arguments) override;
};

}  // namespace Game::Platform

#pragma once

#include "platform/process_runner.h"

namespace Game::Platform {

// The program's full path from the folders of PATH, or nothing. Only absolute folders count:
// a relative entry (".", "bin", an empty one) names a folder of wherever the game happens to
// be started, and a program planted there must never run in the game's name.
std::optional<std::string> FindProgramInPath(const std::string& program);

// Programs started with posix_spawn, standard input and output on /dev/null.
class SpawnProcessRunner final : public IProcessRunner {
public:
    std::optional<std::string> FindProgram(const std::string& program) const override;
    int Run(const std::vector<std::string>& arguments) override;
};

}  // namespace Game::Platform

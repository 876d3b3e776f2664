#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Platform {

// Starts other programs directly, never through a shell: every argument reaches the program
// exactly as given, so no text in them can become a command.
class IProcessRunner {
public:
    virtual ~IProcessRunner() = default;
    // The absolute path of `program` found on PATH, or nothing.
    virtual std::optional<std::string> FindProgram(const std::string& program) const = 0;
    // Runs arguments[0] (a path, or a name looked up on PATH) with the other arguments, waits for
    // it and returns its exit status; -1 when it could not be started or did not exit normally.
    // Its output is discarded.
    virtual int Run(const std::vector<std::string>& arguments) = 0;
};

}  // namespace Game::Platform

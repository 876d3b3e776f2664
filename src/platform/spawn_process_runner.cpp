/*
 * Finds programs on PATH and runs them as child processes, blocking the caller until the child
 * ends. Run does not go through FindProgram: it leaves a bare name to the PATH search of
 * posix_spawnp. Failures come back as nothing or -1.
 */
#include "platform/spawn_process_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace Game::Platform {

std::optional<std::string> SpawnProcessRunner::FindProgram(const std::string& program) const {
    return FindProgramInPath(program);
}

std::optional<std::string> FindProgramInPath(const std::string& program) {
    if (program.empty() || program.find('/') != std::string::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // Without a further colon the rest becomes empty, which ends the loop: "/a:/b" gives "/a",
        // then "/b".
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/') continue;
        const std::string candidate = std::string(folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

int SpawnProcessRunner::Run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return -1;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow the strings of `arguments`, which outlive the spawn call; the list must
    // end in a null.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so any non-zero value means there is no child
    // to wait for.
    if (started != 0) return -1;

    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait; giving up then would leave the child unreaped.
        if (errno != EINTR) return -1;
    }
    // A child killed by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Game::Platform

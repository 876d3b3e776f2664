/*
 * Writes log lines to standard error, passing the length because a string_view need not end in a
 * NUL.
 */
#include "platform/stderr_log.h"

#include <cstdio>

namespace Game::Platform {

void StderrLog::Write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace Game::Platform

/*
 * Ignores SIGXFSZ for the whole process; without that signal, does nothing.
 */
#include "platform/file_size_limit.h"

#include <csignal>

namespace Game::Platform {

void TreatFileSizeLimitAsFullDisk() {
#if defined(SIGXFSZ)
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace Game::Platform

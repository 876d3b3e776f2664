#pragma once

#include <cstdlib>
#include <string>

namespace Game::Testing {

// The shipped content folder, for tests that check the real content files.
inline std::string ContentDir() {
    if (const char* dir = std::getenv("CHAINWORKS_CONTENT_DIR"); dir != nullptr && *dir != '\0') return dir;
    return CHAINWORKS_SOURCE_CONTENT_DIR;
}

}  // namespace Game::Testing

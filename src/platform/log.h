#pragma once

#include <string_view>

namespace Game::Platform {

// The diagnostic log: one line per call.
class ILog {
public:
    virtual ~ILog() = default;
    virtual void Write(std::string_view line) = 0;
};

}  // namespace Game::Platform

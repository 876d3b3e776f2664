#pragma once

#include <string>

namespace Game::Platform {

class IDevice {
public:
    virtual ~IDevice() = default;
    // The device language as a code of the system-language list (10 English, 30 Russian, ...).
    virtual int Language() const = 0;
    virtual std::string ApplicationVersion() const = 0;
};

}  // namespace Game::Platform

#pragma once

#include <string>

#include "platform/device.h"

namespace Game::Platform {

// The desktop or terminal the game runs on: its language comes from the locale environment
// (LC_ALL, LC_MESSAGES, LANG), its version from the build.
class HostDevice final : public IDevice {
public:
    int Language() const override;
    std::string ApplicationVersion() const override;

    // The system-language code of a locale name such as "ru_RU.UTF-8"; 42 (Unknown) if none.
    static int LanguageFromLocale(const std::string& locale);
};

}  // namespace Game::Platform

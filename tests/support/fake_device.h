/*
 * Answers with the language code and version given at construction; both fields are public, so a
 * test can change them later and the next call returns the new value.
 */
#pragma once

#include <string>

#include "platform/device.h"

namespace Game::Testing {

class FakeDevice final : public Platform::IDevice {
public:
    explicit FakeDevice(int language = 10, std::string version = "1.2.3")
        : LanguageCode(language), Version(std::move(version)) {}
    int Language() const override { return LanguageCode; }
    std::string ApplicationVersion() const override { return Version; }

    int LanguageCode;
    std::string Version;
};

}  // namespace Game::Testing

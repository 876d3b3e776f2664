/*
 * Declares the log that goes to the process's standard error stream.
 */
#pragma once

#include "platform/log.h"

namespace Game::Platform {

class StderrLog final : public ILog {
public:
    void Write(std::string_view line) override;
};

}  // namespace Game::Platform

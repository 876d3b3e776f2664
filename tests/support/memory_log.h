/*
 * Keeps each logged line in memory in the order written, so a test can search them by fragment or
 * read the list directly.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace Game::Testing {

class MemoryLog final : public Platform::ILog {
public:
    void Write(std::string_view line) override { Lines.emplace_back(line); }
    bool Contains(std::string_view fragment) const {
        for (const auto& line : Lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Lines;
};

}  // namespace Game::Testing

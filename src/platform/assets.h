#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Platform {

// Authored content, addressed by paths relative to the content root ("Localization/English").
// A path may be given with or without its ".json" extension.
class IAssets {
public:
    virtual ~IAssets() = default;
    // The text of one resource, or nothing when it does not exist.
    virtual std::optional<std::string> LoadText(const std::string& path) const = 0;
    // Every resource under a folder (recursively), as paths relative to the content root
    // with their extension, sorted by path.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

}  // namespace Game::Platform

#pragma once

#include <string>

#include "platform/assets.h"

namespace Game::Platform {

// Authored content read from a folder on disk (the game's `content/`).
class DirectoryAssets final : public IAssets {
public:
    explicit DirectoryAssets(std::string root);
    std::optional<std::string> LoadText(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    const std::string& Root() const { return _root; }

private:
    std::string _root;
};

}  // namespace Game::Platform

#pragma once

#include <map>
#include <string>

#include "platform/assets.h"

namespace Game::Testing {

// Assets from a map of path → text. Paths are stored with their extension ("Data/A.json");
// LoadText also finds them without it, like the directory loader.
class MemoryAssets final : public Platform::IAssets {
public:
    std::optional<std::string> LoadText(const std::string& path) const override {
        if (auto it = Texts.find(path); it != Texts.end()) return it->second;
        if (auto it = Texts.find(path + ".json"); it != Texts.end()) return it->second;
        return std::nullopt;
    }
    std::vector<std::string> List(const std::string& folder) const override {
        std::string prefix = folder;
        if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
        std::vector<std::string> paths;
        for (const auto& [path, text] : Texts)
            if (path.rfind(prefix, 0) == 0) paths.push_back(path);
        return paths;  // std::map keeps them sorted
    }

    std::map<std::string, std::string> Texts;
};

}  // namespace Game::Testing

/*
 * Serves asset text and sorted file lists from one root folder. Both calls first refuse paths that
 * could leave the root, then join the path to it. A refused or missing path gives an empty result
 * rather than an error.
 */
#include "platform/directory_assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game::Platform {

namespace fs = std::filesystem;

namespace {
// Asset paths are relative to the content root; one that climbs out of it or is absolute
// names no asset.
bool IsInsideRoot(const std::string& path) {
    // The test is on the text of the path, part by part: "a/../b" is refused although it stays
    // inside, while "a..b" passes.
    const fs::path p(path);
    if (p.is_absolute()) return false;
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
}  // namespace

DirectoryAssets::DirectoryAssets(std::string root) : _root(std::move(root)) {}

std::optional<std::string> DirectoryAssets::LoadText(const std::string& path) const {
    if (!IsInsideRoot(path)) return std::nullopt;
    const fs::path full = fs::path(_root) / path;
    if (auto text = ReadFile(full)) return text;
    // "Data/levels" is tried as written, then as "Data/levels.json"; a path that already has an
    // extension gets no second try.
    if (!full.has_extension()) return ReadFile(fs::path(full.string() + ".json"));
    return std::nullopt;
}

std::vector<std::string> DirectoryAssets::List(const std::string& folder) const {
    std::vector<std::string> paths;
    if (!IsInsideRoot(folder)) return paths;
    std::error_code error;
    const fs::path base = fs::path(_root) / folder;
    if (!fs::is_directory(base, error)) return paths;
    // The error_code forms keep the walk from throwing; a failed step ends it, and the paths found
    // so far are still returned.
    for (fs::recursive_directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        // Relative to the root, not to `folder`: listing "Data" gives "Data/a.json", the form
        // LoadText takes.
        if (it->is_regular_file(error)) paths.push_back(fs::relative(it->path(), _root, error).generic_string());
    }
    // Directory order is unspecified, so sorting keeps the result stable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace Game::Platform

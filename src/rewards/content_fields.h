#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "production/catalogue_error.h"

namespace Game {

// Readers for the members of an authored content file. Each throws std::invalid_argument
// naming the member, for the loader to report with the file's name.

// A whole number of at least `minimum`; a missing member is `fallback`, or an error when
// `required`.
int ReadContentInt(const nlohmann::json& json, const char* name, int fallback, bool required, int minimum);
// A text; a missing member is empty, or an error when `required`.
std::string ReadContentText(const nlohmann::json& json, const char* name, bool required = false);
// The parsed file, which must be a JSON object.
nlohmann::json ParseContentObject(const std::string& text);

// The authored file at `path`, parsed as a JSON object and handed to `read`. A file that cannot
// be read, that is no JSON object, or that `read` refuses throws CatalogueError naming the file.
template <typename Read>
auto LoadContentFile(const Platform::IAssets& assets, const std::string& path, Read read)
    -> decltype(read(nlohmann::json())) {
    const auto text = assets.LoadText(path);
    if (!text) throw CatalogueError(path + ": cannot be read");
    try {
        return read(ParseContentObject(*text));
    } catch (const std::exception& error) {
        throw CatalogueError(path + ": " + error.what());
    }
}

// One file of an authored folder, with the path it was read from.
template <typename T>
struct LoadedContent {
    std::string path;
    T config;
};

// Every file under `folder`, each read from its text by `read`, in the order of the number
// `key` gives it (files with equal numbers keep the folder's order). A file that cannot be read
// or that `read` refuses, an empty folder (`emptyMessage`), or two files with the same number
// (named `keyName` in the message) throw CatalogueError naming the file.
template <typename T, typename Read, typename Key>
std::vector<LoadedContent<T>> LoadContentFolder(const Platform::IAssets& assets, const std::string& folder,
                                                Read read, Key key, const char* emptyMessage,
                                                const char* keyName) {
    std::vector<LoadedContent<T>> loaded;
    for (const std::string& path : assets.List(folder)) {
        const auto text = assets.LoadText(path);
        if (!text) throw CatalogueError(path + ": cannot be read");
        try {
            loaded.push_back({path, read(*text)});
        } catch (const std::exception& error) {
            throw CatalogueError(path + ": " + error.what());
        }
    }
    if (loaded.empty()) throw CatalogueError(fmt::format("{}/: {}", folder, emptyMessage));
    std::stable_sort(loaded.begin(), loaded.end(),
                     [&key](const LoadedContent<T>& a, const LoadedContent<T>& b) { return key(a.config) < key(b.config); });
    for (std::size_t i = 1; i < loaded.size(); ++i)
        if (key(loaded[i].config) == key(loaded[i - 1].config))
            throw CatalogueError(fmt::format("{}: {} {} is also in {}", loaded[i].path, keyName,
                                             key(loaded[i].config), loaded[i - 1].path));
    return loaded;
}

// The configs of LoadContentFolder without their paths.
template <typename T>
std::vector<T> ContentConfigs(std::vector<LoadedContent<T>> loaded) {
    std::vector<T> configs;
    configs.reserve(loaded.size());
    for (LoadedContent<T>& file : loaded) configs.push_back(std::move(file.config));
    return configs;
}

}  // namespace Game

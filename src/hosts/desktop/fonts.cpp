/*
 * Finds a folder that holds both faces and opens them through SDL_ttf on demand, keeping the
 * handles in a map keyed by pixel size and boldness. The map owns them: callers of Get borrow the
 * pointer, and the destructor closes them all, so it has to run while SDL_ttf is still
 * initialised.
 */
#include "hosts/desktop/fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <vector>

namespace Game::Desktop {
namespace {
constexpr const char* Regular = "DejaVuSans.ttf";
constexpr const char* Bold = "DejaVuSans-Bold.ttf";
// Debian's fonts-dejavu-core.
constexpr const char* PackageFolder = "/usr/share/fonts/truetype/dejavu";
}  // namespace

std::optional<std::string> Fonts::FindFolder(const std::string& contentFolder) {
    std::vector<std::string> folders;
    // A variable set to the empty string counts as unset.
    if (const char* own = std::getenv("CHAINWORKS_FONT_DIR"); own != nullptr && *own != '\0') folders.emplace_back(own);
    folders.push_back(contentFolder + "/Fonts");
    folders.emplace_back(PackageFolder);
    std::error_code ignored;
    for (const auto& folder : folders)
        if (std::filesystem::is_regular_file(folder + "/" + Regular, ignored) &&
            std::filesystem::is_regular_file(folder + "/" + Bold, ignored))
            return folder;
    return std::nullopt;
}

Fonts::~Fonts() {
    for (auto& [key, font] : _open) TTF_CloseFont(font);
}

bool Fonts::Check(std::string& error) {
    // The fonts opened here stay in the map, so a later Get(24, ...) reuses them.
    for (const bool bold : {false, true}) {
        if (Get(24, bold) == nullptr) {
            error = _folder + "/" + (bold ? Bold : Regular) + " cannot be opened: " + TTF_GetError();
            return false;
        }
    }
    return true;
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto found = _open.find(key); found != _open.end()) return found->second;
    const std::string path = _folder + "/" + (bold ? Bold : Regular);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // A failed open is not stored, so the next call for that size tries the file again.
    if (font != nullptr) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        _open.emplace(key, font);
    }
    return font;
}

}  // namespace Game::Desktop

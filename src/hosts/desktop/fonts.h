#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Game::Desktop {

// The game's two faces (regular and bold, Latin and Cyrillic), opened once per pixel size.
class Fonts {
public:
    // The folders searched for DejaVuSans.ttf and DejaVuSans-Bold.ttf, in order.
    static std::optional<std::string> FindFolder(const std::string& contentFolder);

    explicit Fonts(std::string folder) : _folder(std::move(folder)) {}
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // Opens both faces once to prove they are usable; false with `error` set otherwise.
    bool Check(std::string& error);
    // The face at a pixel size; null only if the font files went away after Check.
    TTF_Font* Get(int pixelSize, bool bold);

private:
    std::string _folder;
    std::map<std::pair<int, bool>, TTF_Font*> _open;
};

}  // namespace Game::Desktop

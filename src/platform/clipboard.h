#pragma once

#include <optional>
#include <string>

namespace Game::Platform {

// The system clipboard: the save page copies a save code to it and reads a pasted one back.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // False when the text could not be placed there.
    virtual bool SetText(const std::string& text) = 0;
    // Nothing when the clipboard holds no text.
    virtual std::optional<std::string> GetText() = 0;
};

}  // namespace Game::Platform

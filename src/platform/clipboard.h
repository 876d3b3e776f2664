#pragma once

#include <functional>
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

    // The same for a clipboard that answers later (a browser's asks the page, which may ask the
    // player): `done` runs once, on the main thread, within this call or in a later frame.
    virtual void SetTextThen(const std::string& text, std::function<void(bool placed)> done) { done(SetText(text)); }
    virtual void GetTextThen(std::function<void(std::optional<std::string> text)> done) { done(GetText()); }
};

}  // namespace Game::Platform

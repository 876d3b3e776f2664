/*
 * Passes text to and from the system clipboard through SDL, with no text, a failed read and an
 * empty string all read back as nullopt.
 */
#include "hosts/desktop/sdl_clipboard.h"

#include <SDL.h>

namespace Game::Desktop {

bool SdlClipboard::SetText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SdlClipboard::GetText() {
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return std::nullopt;
    // SDL hands over the buffer, so it is copied before being freed.
    std::string copied(text);
    SDL_free(text);
    if (copied.empty()) return std::nullopt;
    return copied;
}

}  // namespace Game::Desktop

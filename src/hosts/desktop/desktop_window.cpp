/*
 * Opens an SDL window with a renderer and answers questions about its size in two units, render
 * pixels and window coordinates. Open must succeed before the other calls that use the handles.
 * Sizes are asked of SDL each time rather than stored, so they stay right through resizes and
 * fullscreen changes.
 */
#include "hosts/desktop/desktop_window.h"

namespace Game::Desktop {

// The renderer goes before the window it draws into. The null checks cover an Open that never ran
// or failed halfway.
DesktopWindow::~DesktopWindow() {
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
}

DesktopWindow::Failure DesktopWindow::Open(const std::string& title, int w, int h, bool fullscreen,
                                           std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (_window == nullptr) {
        error = SDL_GetError();
        return Failure::NoDisplay;
    }
    SDL_SetWindowMinimumSize(_window, 180, 320);
    // The game paces its own frames; waiting for the display's refresh would only add latency.
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (_renderer == nullptr) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (_renderer == nullptr) {
            error = SDL_GetError();
            return Failure::NoRenderer;
        }
    }
    SDL_RendererInfo info{};
    // Asks the renderer that was really made. If the query fails, _software stays false and the
    // loop redraws whole frames, which works for both kinds.
    if (SDL_GetRendererInfo(_renderer, &info) == 0) _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return Failure::None;
}

void DesktopWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::Output(int& w, int& h) const {
    // The window size stands in when the output size cannot be read, which makes both pixel ratios
    // 1.
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) SDL_GetWindowSize(_window, &w, &h);
}

PixelRect DesktopWindow::Area() const {
    int w = 0;
    int h = 0;
    Output(w, h);
    return Hosts::Letterbox(w, h);
}

float DesktopWindow::PixelRatioX() const {
    int w = 0, h = 0, ww = 0, wh = 0;
    Output(w, h);
    SDL_GetWindowSize(_window, &ww, &wh);
    // 1080 render pixels across a 540-wide window give 2. A width of zero gives 1 instead of a
    // division by zero.
    return ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
}

float DesktopWindow::PixelRatioY() const {
    int w = 0, h = 0, ww = 0, wh = 0;
    Output(w, h);
    SDL_GetWindowSize(_window, &ww, &wh);
    return wh > 0 ? static_cast<float>(h) / static_cast<float>(wh) : 1.0f;
}

}  // namespace Game::Desktop

#pragma once

#include <SDL.h>

#include <string>

#include "hosts/shared/letterbox.h"

namespace Game::Desktop {

using Hosts::PixelRect;

// The game's window and its renderer. High-density displays draw at their real pixel size, so
// render pixels and window coordinates may differ; Output() is in render pixels.
class DesktopWindow {
public:
    enum class Failure { None, NoDisplay, NoRenderer };

    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Opens a resizable window of w x h window coordinates. A renderer that cannot be made
    // (no GPU driver) falls back to SDL's software renderer.
    Failure Open(const std::string& title, int w, int h, bool fullscreen, std::string& error);

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool Software() const { return _software; }
    void ToggleFullscreen();

    // Render pixels of the whole window, and the letterboxed game area inside them.
    void Output(int& w, int& h) const;
    PixelRect Area() const;
    // Render pixels per window coordinate (2 on a typical high-density display).
    float PixelRatioX() const;
    float PixelRatioY() const;

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
};

}  // namespace Game::Desktop

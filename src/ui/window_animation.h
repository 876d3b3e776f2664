#pragma once

#include "base/event.h"

namespace QuelLibrary::UI {

// How a screen opens and closes. Subscribe to the events before calling Open or Close:
// Opening and Closing fire at the very start of the call, Opened and Closed when the window
// is fully shown or hidden (possibly frames later).
class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;

    Game::Event<> Opening;
    Game::Event<> Opened;
    Game::Event<> Closing;
    Game::Event<> Closed;

    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace QuelLibrary::UI

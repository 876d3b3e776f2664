#pragma once

#include <functional>

namespace Game::Platform {

// Runs work on the main thread. SDKs that call back on their own threads post here; the frame
// loop runs what was posted at the start of each frame, in posting order.
class IMainThreadDispatch {
public:
    virtual ~IMainThreadDispatch() = default;
    // Safe to call from any thread.
    virtual void Post(std::function<void()> action) = 0;
    // Runs everything posted so far; main thread only. Work posted while it runs waits for
    // the next call, so a handler that posts again cannot stall the frame.
    virtual void RunPending() = 0;
};

}  // namespace Game::Platform

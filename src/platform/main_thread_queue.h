#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/main_thread_dispatch.h"

namespace Game::Platform {

// The main-thread dispatch of every host: a locked list of posted work.
class MainThreadQueue final : public IMainThreadDispatch {
public:
    void Post(std::function<void()> action) override;
    void RunPending() override;
    std::size_t PendingCount() const;

private:
    mutable std::mutex _lock;
    std::vector<std::function<void()>> _pending;
};

}  // namespace Game::Platform

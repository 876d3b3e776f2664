/*
 * Ties a tutorial state to analytics for as long as the subscription is held; construction is the
 * only step needed.
 */
#pragma once

#include "base/event.h"
#include "core/state_tutorial.h"

namespace Game::Analytics {

// Reports each tutorial step reached.
class TutorialAnalytics {
public:
    explicit TutorialAnalytics(StateTutorial& tutorial);
    TutorialAnalytics(const TutorialAnalytics&) = delete;
    TutorialAnalytics& operator=(const TutorialAnalytics&) = delete;

private:
    Subscription _upgraded;
};

}  // namespace Game::Analytics

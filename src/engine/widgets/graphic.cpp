/*
 * Ends this graphic's tweens on destruction, as they point to it.
 */
#include "engine/widgets/graphic.h"

#include "engine/tween/tween_runner.h"

namespace engine {

void Graphic::OnDestroy() { TweenRunner::KillTargetIfRunning(this); }

}  // namespace engine

/*
 * Marks the object's root persistent as soon as the component wakes.
 */
#include "engine/dont_destroy_on_load.h"

#include "engine/game_object.h"

namespace engine {

void DontDestroyOnLoad::Awake() { GameObject().MarkPersistent(); }

}  // namespace engine

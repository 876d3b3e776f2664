#pragma once

#include "engine/component.h"

namespace engine {

// Keeps its object (its whole tree) alive across scene loads from the moment it is added.
class DontDestroyOnLoad final : public Component {
public:
    void Awake() override;
};

}  // namespace engine

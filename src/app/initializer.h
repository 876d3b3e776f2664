#pragma once

namespace Game {

class GameInfo;

// A step of the start-up sequence that needs the game state.
class IInitializer {
public:
    virtual ~IInitializer() = default;
    virtual void Init(GameInfo& gameInfo) = 0;
};

}  // namespace Game

#pragma once

#include "engine/component.h"

namespace engine {
class Graphic;
}

namespace QuelLibrary::UI {

// The splash: the logo fades in after half a second, fades out, then the game scene loads.
class Logo final : public engine::Component {
public:
    // The splash asks the host for an unsynchronised display at 60 frames per second.
    static constexpr int TargetFrameRate = 60;
    static constexpr bool VSync = false;
    static constexpr int GameScene = 1;

    Logo(engine::Graphic* logo, float timeFade) : _logo(logo), _timeFade(timeFade) {}

    void Awake() override;

private:
    void FadeLogo();

    engine::Graphic* _logo;
    float _timeFade;
};

}  // namespace QuelLibrary::UI

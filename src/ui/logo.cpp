/*
 * Chains two tweens, each step started from the previous one's completion callback, and ends by
 * loading the game scene.
 */
#include "ui/logo.h"

#include "engine/application.h"
#include "engine/tween/tween.h"
#include "engine/widgets/graphic.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

void Logo::Awake() {
    engine::Graphic& logo = Required(_logo, *this, "Logo", "logo image");
    // Zeroed before the tween starts, so the logo is not visible during the half-second delay.
    logo.SetAlpha(0.0f);
    engine::Tween::Fade(logo, 1.0f, _timeFade).SetEase(engine::Ease::Linear).SetDelay(0.5f).OnComplete([this] {
        FadeLogo();
    });
}

void Logo::FadeLogo() {
    engine::Tween::Fade(*_logo, 0.0f, _timeFade).SetEase(engine::Ease::Linear).OnComplete([this] {
        App().LoadScene(GameScene);
    });
}

}  // namespace QuelLibrary::UI

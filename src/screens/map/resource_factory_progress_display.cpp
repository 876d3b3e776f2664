/*
 * Draws a production cycle as a ring by writing one angle to the ring's material whenever the
 * progress reports a new fraction.
 */
#include "screens/map/resource_factory_progress_display.h"

#include "engine/widgets/graphic.h"
#include "production/production_progress.h"
#include "ui/required.h"

namespace Game::UI {

void ResourceFactoryProgressDisplay::Awake() {
    engine::Graphic& ring = QuelLibrary::UI::Required(_renderer, *this, "ResourceFactoryProgressDisplay", "ring picture");
    ring.GetMaterial().SetName(RingMaterial);
    // The ring starts as at the beginning of a cycle, with the whole circle open.
    ring.GetMaterial().SetFloat(ArcParameter, 360.0f);
}

void ResourceFactoryProgressDisplay::Init(ProductionProgress& productionProgress) {
    _productionProgress = &productionProgress;
    _progressChanged = productionProgress.ProgressChanged.Subscribe([this](float f) { OnProgressChanged(f); });
}

void ResourceFactoryProgressDisplay::OnProgressChanged(float fraction) {
    // The open angle shrinks as the fraction grows: 0.25 leaves 270 degrees, 1 leaves 0.
    _renderer->GetMaterial().SetFloat(ArcParameter, 360.0f - 360.0f * fraction);
}

}  // namespace Game::UI

/*
 * Lays interface price tags over buildings that stand in the world. Each frame Place decides
 * whether a tag shows and, if so, projects its building's position onto the canvas. The text is
 * handled apart from that: RenderPrices writes it on show, on a change of number notation, and
 * when a tag comes up.
 */
#include "screens/map/plot_price_labels.h"

#include "core/number_notation.h"
#include "engine/camera/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/game_object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/transform.h"
#include "production/factory_resource.h"
#include "screens/map/resource_factory_renderer.h"

namespace Game::UI {

void PlotPriceLabels::OnShow() {
    _notation = NumberNotationChanged().Subscribe([this](NumberNotation) { RenderPrices(); });
    RenderPrices();
}

void PlotPriceLabels::RenderPrices() {
    for (Entry& entry : _entries) {
        // Null until the building's Init has found its factory; such an entry keeps its text and
        // is tried again on the next call.
        const FactoryResource* factory = entry.building != nullptr ? entry.building->Factory() : nullptr;
        if (factory == nullptr || entry.price == nullptr) continue;
        std::string text = factory->PriceUpgrade().Value().ToString();
        if (text != entry.price->GetText()) entry.price->SetText(std::move(text));
    }
}

void PlotPriceLabels::Update(float) {
    for (Entry& entry : _entries) Place(entry);
}

void PlotPriceLabels::Place(Entry& entry) {
    if (entry.tag == nullptr) return;
    // The plot must be active through all its parents, so a building whose resource is not
    // researched gets no tag.
    const bool locked = entry.plot != nullptr && entry.plot->ActiveInHierarchy() && entry.building != nullptr &&
                        entry.building->Factory() != nullptr && !entry.building->IsOpen();
    // Acting only on a change keeps RenderPrices, which goes through all the entries, out of the
    // ordinary frame.
    if (entry.tag->ActiveSelf() != locked) {
        entry.tag->SetActive(locked);
        // The price is read when the tag comes up: it is the first level's, and a tag that
        // never showed before the factories were read has none yet.
        if (locked) RenderPrices();
    }
    if (!locked) return;
    const engine::Rect view = _camera->ViewRect();
    const auto* transform = entry.plot->GetComponent<engine::Transform>();
    auto* rect = dynamic_cast<engine::RectTransform*>(entry.tag->GetComponent<engine::Transform>());
    // An empty camera view would make the projection below divide by zero.
    if (transform == nullptr || rect == nullptr || view.width <= 0.0f || view.height <= 0.0f) return;
    const engine::Vector3 at = transform->Position();
    const engine::Vector2 size = _canvas->Size();
    // The position becomes a fraction of the camera view, then canvas units from the lower left.
    // With a view starting at x 10 and 20 wide, a canvas 1000 wide and a building at x 15: (15 -
    // 10) / 20 * 1000 = 250. The drop below the building is in world units, so it is taken off
    // before scaling.
    const engine::Vector2 position{(at.x - view.x) / view.width * size.x, (at.y - _below - view.y) / view.height * size.y};
    const engine::Vector2 now = rect->AnchoredPosition();
    if (now.x != position.x || now.y != position.y) rect->SetAnchoredPosition(position);
}

}  // namespace Game::UI

/*
 * Plays the entrance and exit of a view by tweening its opacity and, for the centred kind, its
 * panel's scale. Make checks the scene references and returns a plain struct of pointers that owns
 * nothing. In and Out start the tweens and return without waiting; the caller learns of the end
 * through finished. Neither hides the root or the block panel, so that is left to the caller.
 */
#include "ui/centered_pop.h"

#include "engine/game_object.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/transform.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

CenteredPop CenteredPop::Make(engine::GameObject* mainPanel, engine::CanvasGroup* canvasGroup,
                              engine::GameObject* blockPanel, const engine::Component& owner, const char* component) {
    // Checked first, because the transform is fetched from it on the next line.
    engine::GameObject& main = Required(mainPanel, owner, component, "main panel");
    return {&Required(main.GetComponent<engine::Transform>(), owner, component, "transform on its main panel"),
            &Required(canvasGroup, owner, component, "canvas group"), &Required(blockPanel, owner, component, "block panel")};
}

Emergence Emergence::Make(engine::CanvasGroup* canvasGroup, engine::GameObject* blockPanel,
                          const engine::Component& owner, const char* component) {
    return {&Required(canvasGroup, owner, component, "canvas group"), &Required(blockPanel, owner, component, "block panel")};
}

void CenteredPop::In(engine::GameObject& root, std::function<void()> finished) const {
    blockPanel->SetActive(true);
    // The starting scale and opacity are set before the root is shown, so the view does not flash
    // at full size.
    mainPanel->SetLocalScale({0.5f, 0.5f, 0.0f});
    canvasGroup->SetAlpha(0.0f);
    root.SetActive(true);
    engine::Tween::Fade(*canvasGroup, 1.0f, FadeTime);
    // The callback captures this pointer by value rather than the struct, which may therefore be
    // gone when the second stage starts.
    engine::Transform* panel = mainPanel;
    // The two stages last 0.2 + 0.075 = 0.275 s, the same as the fade, so finished can hang on the
    // scale alone.
    engine::Tween::Scale(*panel, 1.05f, 0.2f).OnComplete([panel, finished = std::move(finished)]() mutable {
        engine::Tween::Scale(*panel, 1.0f, 0.075f).OnComplete(std::move(finished));
    });
}

void CenteredPop::Out(std::function<void()> finished) const {
    blockPanel->SetActive(true);
    engine::Tween::Fade(*canvasGroup, 0.0f, FadeTime);
    engine::Transform* panel = mainPanel;
    engine::Tween::Scale(*panel, 1.05f, 0.075f).OnComplete([panel, finished = std::move(finished)]() mutable {
        engine::Tween::Scale(*panel, 0.5f, 0.2f).OnComplete(std::move(finished));
    });
}

void Emergence::In(engine::GameObject& root, float duration, std::function<void()> finished) const {
    blockPanel->SetActive(true);
    canvasGroup->SetAlpha(0.0f);
    root.SetActive(true);
    // With no scale to wait for, the fade itself carries finished.
    engine::Tween::Fade(*canvasGroup, 1.0f, duration).OnComplete(std::move(finished));
}

void Emergence::Out(float duration, std::function<void()> finished) const {
    blockPanel->SetActive(true);
    engine::Tween::Fade(*canvasGroup, 0.0f, duration).OnComplete(std::move(finished));
}

}  // namespace QuelLibrary::UI

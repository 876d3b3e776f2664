#pragma once

#include <functional>

namespace engine {
class CanvasGroup;
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace QuelLibrary::UI {

// The centred pop-in and pop-out that both the centred animation and the centred window run:
// the main panel grows past its size and settles while the window fades in, or swells briefly
// and shrinks to half while it fades out; 0.275 s either way.
struct CenteredPop {
    engine::Transform* mainPanel;
    engine::CanvasGroup* canvasGroup;
    engine::GameObject* blockPanel;

    // From the scene's fields; each is required (with a transform on the main panel), and a
    // missing one is a scene error naming `owner`.
    static CenteredPop Make(engine::GameObject* mainPanel, engine::CanvasGroup* canvasGroup,
                            engine::GameObject* blockPanel, const engine::Component& owner, const char* component);

    // Shows the block panel, starts from half size and transparent, shows `root`, animates;
    // `finished` runs at the end.
    void In(engine::GameObject& root, std::function<void()> finished) const;
    // Shows the block panel and animates; `finished` runs at the end (it hides what it must).
    void Out(std::function<void()> finished) const;

    static constexpr float FadeTime = 0.275f;
};

// The fade-in and fade-out of the fading animation and window.
struct Emergence {
    engine::CanvasGroup* canvasGroup;
    engine::GameObject* blockPanel;

    // Both parts are required; a missing one is a scene error naming `owner`.
    static Emergence Make(engine::CanvasGroup* canvasGroup, engine::GameObject* blockPanel,
                          const engine::Component& owner, const char* component);

    void In(engine::GameObject& root, float duration, std::function<void()> finished) const;
    void Out(float duration, std::function<void()> finished) const;
};

}  // namespace QuelLibrary::UI

#pragma once

namespace engine {
class GameObject;
}

namespace QuelLibrary::UI {

// Whether a window is up: any shown child of the layer every window of the scene hangs from.
// Whatever comes up on its own (a prompt, a hint) waits while this is true rather than lie
// over what the player is doing. False for no layer.
bool AnyWindowOpen(const engine::GameObject* windows);

}  // namespace QuelLibrary::UI

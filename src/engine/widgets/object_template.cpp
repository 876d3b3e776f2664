#include "engine/widgets/object_template.h"

#include <vector>

#include "engine/application.h"
#include "engine/game_object.h"

namespace engine {

GameObject& ObjectTemplate::Instantiate(GameObject& parent) const {
    GameObject& root = parent.CreateChild(_name);
    if (_builder) _builder(root);
    return root;
}

std::size_t SiblingIndex(const GameObject& object) {
    if (const GameObject* parent = object.Parent()) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (&parent->Child(i) == &object) return i;
    } else {
        for (std::size_t i = 0; i < object.App().RootCount(); ++i)
            if (&object.App().Root(i) == &object) return i;
    }
    return 0;
}

void SetAsFirstSibling(GameObject& object) {
    GameObject* parent = object.Parent();
    if (parent == nullptr) return;
    // The object tree only appends children, so every other sibling goes out and back in
    // behind it. They pass through a holder that is active exactly when the parent is shown,
    // so nothing becomes shown or hidden on the way.
    std::vector<GameObject*> others;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (&parent->Child(i) != &object) others.push_back(&parent->Child(i));
    if (others.empty() || &parent->Child(0) == &object) return;
    GameObject& holder = object.App().CreateObject("(Reorder)");
    holder.SetActive(parent->ActiveInHierarchy());
    for (GameObject* sibling : others) {
        sibling->SetParent(&holder);
        sibling->SetParent(parent);
    }
    holder.Destroy();
}

}  // namespace engine

#pragma once

namespace Game {
class CraftResource;
}

namespace Game::Data {

// One recipe line at run time: the ingredient's stock and its units per cycle at level 1.
class RecipeComponentData {
public:
    RecipeComponentData(CraftResource& resource, int count) : _resource(&resource), _count(count) {}

    CraftResource& Resource() const { return *_resource; }
    int Count() const { return _count; }

private:
    CraftResource* _resource;
    int _count;
};

}  // namespace Game::Data

#pragma once

#include <cstdint>
#include <vector>

// These two records live outside any namespace: the saved layout has always had them there.

// The stock of one craft resource.
struct CraftResourceSavedData {
    std::int32_t Id = 0;
    std::int32_t Value = 0;

    bool operator==(const CraftResourceSavedData&) const = default;
};

struct CraftResourceCollectionSavedData {
    std::vector<CraftResourceSavedData> ResourceCollection;

    bool operator==(const CraftResourceCollectionSavedData&) const = default;
};

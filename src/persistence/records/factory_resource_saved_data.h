/*
 * Plain records pairing a factory's Id with its level; two collections are equal only with the
 * same entries in the same order.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Game::Data {

struct FactoryResourceSavedData {
    std::int32_t Id = 0;
    std::int32_t Level = 0;

    bool operator==(const FactoryResourceSavedData&) const = default;
};

struct FactoryResourceCollectionSavedData {
    std::vector<FactoryResourceSavedData> FactoryCollection;

    bool operator==(const FactoryResourceCollectionSavedData&) const = default;
};

}  // namespace Game::Data

#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <memory>

namespace Game {

// Walks a map of owned objects keyed by id and yields the objects themselves, so that the
// per-resource collections enumerate as `for (FactoryResource& factory : factories)` in
// ascending id order without exposing how they store their items.
template <typename T>
class MapValueIterator {
public:
    using Base = typename std::map<int, std::unique_ptr<T>>::const_iterator;
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    MapValueIterator() = default;
    explicit MapValueIterator(Base base) : _base(base) {}

    T& operator*() const { return *_base->second; }
    T* operator->() const { return _base->second.get(); }
    MapValueIterator& operator++() {
        ++_base;
        return *this;
    }
    MapValueIterator operator++(int) {
        MapValueIterator copy = *this;
        ++_base;
        return copy;
    }
    bool operator==(const MapValueIterator& other) const { return _base == other._base; }

private:
    Base _base{};
};

}  // namespace Game

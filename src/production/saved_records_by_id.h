#pragma once

#include <unordered_map>
#include <vector>

namespace Game {

// The saved records of one collection, found by id in constant time, so building a
// collection of thousands of entries does not search the whole saved list for each one.
// Where a damaged save lists an id twice, the first record wins, as it always has.
template <typename Record>
class SavedRecordsById {
public:
    explicit SavedRecordsById(const std::vector<Record>& records) {
        _byId.reserve(records.size());
        for (const Record& record : records) _byId.emplace(record.Id, &record);
    }

    // The first record with `id`, or an all-zero record when the save has none.
    Record Find(int id) const {
        auto found = _byId.find(id);
        return found != _byId.end() ? *found->second : Record{};
    }

private:
    std::unordered_map<int, const Record*> _byId;
};

}  // namespace Game

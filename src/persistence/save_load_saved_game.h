#pragma once

#include "persistence/records/saved_data.h"

#include <optional>
#include <string>

namespace Game {

// Where the saved game is kept.
class ISaveLoadSavedGame {
public:
    virtual ~ISaveLoadSavedGame() = default;
    virtual void Save(const Data::SavedData& savedData) = 0;
    // The saved game, or a new game's record when there is none that can be read.
    virtual Data::SavedData Load() = 0;
    virtual Data::SavedData CreateStartSavedData() = 0;
    // Why the last Save did not write the record, one line; nothing when it did (or when the
    // store cannot tell).
    virtual std::optional<std::string> LastSaveProblem() const { return std::nullopt; }
};

}  // namespace Game

#pragma once

#include <cstdint>
#include <optional>

#include "persistence/save_load_saved_game.h"
#include "persistence/starting_saved_data.h"

namespace Game::Simulation {

// A store that keeps the last saved record in memory and writes nothing anywhere. A simulated
// run sends its periodic saves here: a minute of play takes a fraction of a millisecond on the
// simulated clock, and a synced file write every simulated minute cost more than the play
// itself. Loading still goes through the file (the prestige reload, a restart), so whatever
// must survive a reload is saved there, as in the game.
class MemorySavedGame final : public ISaveLoadSavedGame {
public:
    void Save(const Data::SavedData& savedData) override {
        _last = savedData;
        ++_saves;
    }
    // The last record saved, or a new game's record before the first save.
    Data::SavedData Load() override { return _last ? *_last : CreateStartSavedData(); }
    Data::SavedData CreateStartSavedData() override { return StartingSavedData().GetData(); }

    std::int64_t Saves() const { return _saves; }
    const std::optional<Data::SavedData>& Last() const { return _last; }

private:
    std::optional<Data::SavedData> _last;
    std::int64_t _saves = 0;
};

}  // namespace Game::Simulation

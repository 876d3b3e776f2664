// Feeds arbitrary bytes to everything that reads a save: as a stored save text (decipher,
// JSON, record, value checks), and as the JSON of the current and the legacy record, so the
// reader is explored even where the bytes do not decipher. Any record that is read must
// write back to a text that reads to the same text.
#include "persistence/save_codec.h"
#include "persistence/saved_data_json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckStable(const Game::Data::SavedData& record) {
    const std::string text = Game::ToJson(record);
    const Game::DecodedSave again = Game::ReadSavedDataJson(text);
    if (!again.Record || Game::ToJson(*again.Record) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Game::DecodedSave stored = Game::DecodeSave(bytes);
    if (stored.Record) CheckStable(*stored.Record);

    const Game::DecodedSave json = Game::ReadSavedDataJson(std::string(bytes));
    if (json.Record) CheckStable(*json.Record);
    // A record comes with no problem, and a problem with no record.
    if (json.Record.has_value() != json.Problem.empty()) std::abort();

    try {
        const auto previous = Game::FromJson<Game::Data::Previous::SavedDataPrevious>(bytes);
        const std::string text = Game::ToJson(previous);
        if (Game::ToJson(Game::FromJson<Game::Data::Previous::SavedDataPrevious>(text)) != text) std::abort();
    } catch (const Game::SavedDataFormatError&) {
    }
    return 0;
}

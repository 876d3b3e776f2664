#include "persistence/starting_saved_data.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <random>

namespace Game {

std::string NewGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // The system generator failing is next to impossible; an identifier only has to be
        // unique among one player's saves, so the standard device is good enough then.
        std::random_device device;
        for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

Data::SavedData StartingSavedData::GetData() const {
    Data::SavedData data{};
    data.SystemData.Guid = NewGuid();
    data.SystemData.DateSaved = 0;
    data.Currency.Gems = 0;
    data.Currency.Coins = {1.5, 1};
    data.Currency.KnowledgePoints = {5.5, 1};
    data.Prestige.Value = 1.0;
    data.Tutorial.IsNeed = true;
    data.Tutorial.Number = 0;
    return data;
}

}  // namespace Game

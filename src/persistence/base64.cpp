/*
 * Turns bytes into Base64 text and back, leaving the conversion itself to OpenSSL's EVP block
 * functions. Decoding trims the outer whitespace, checks length, padding and characters itself,
 * and only then calls the decoder, whose result is cut back by the number of padding characters.
 * Bad text comes back as an empty optional, while empty text is valid and gives an empty string.
 */
#include "persistence/base64.h"

#include <openssl/evp.h>

#include <array>
#include <climits>

namespace Game {

namespace {
// One look-up per character: a save is tens of thousands of them, read at every start.
constexpr std::array<bool, 256> AlphabetTable() {
    std::array<bool, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = true;
    table['+'] = table['/'] = true;
    return table;
}
constexpr std::array<bool, 256> Alphabet = AlphabetTable();

// The cast keeps the index within 0 to 255; where char is signed, a byte such as 0xE9 would
// otherwise be a negative index.
bool IsAlphabet(char c) { return Alphabet[static_cast<unsigned char>(c)]; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes give 4 * (6 / 3) = 8 characters, and no
    // bytes give none.
    const std::size_t size = 4 * ((bytes.size() + 2) / 3);
    // EVP_EncodeBlock writes the terminating zero too, one past the text.
    std::string text(size + 1, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    text.resize(size);
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    if (text.empty()) return std::string();

    std::size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text[text.size() - 2] == '=') ++padding;
    // A lone '=' in the last place but one, as in "QQ=A", is refused here; "QUI=" passes with one
    // padding character and "QQ==" with two.
    if (padding == 1 && text[text.size() - 2] == '=') return std::nullopt;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsAlphabet(text[i])) return std::nullopt;

    // Room for the unpadded size: "QQ==" decodes to 3 bytes, and taking off its 2 padding
    // characters leaves 1.
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as decoded zero bytes.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace Game

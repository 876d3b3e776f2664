#include "persistence/aes_encryption.h"

#include "persistence/base64.h"
#include "persistence/utf8.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Iterations = 1000;
constexpr std::size_t BlockSize = 16;

struct KeyCache {
    std::mutex Lock;
    std::optional<Game::CipherSettings> Settings;
    // The settings the key was derived from, and the key.
    std::optional<Game::CipherSettings> KeyFrom;
    std::vector<unsigned char> Key;
    int Derivations = 0;
};

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

const EVP_CIPHER* CipherFor(int keyLength) {
    switch (keyLength) {
        case 192: return EVP_aes_192_cbc();
        case 256: return EVP_aes_256_cbc();
        default: return EVP_aes_128_cbc();
    }
}

struct Keyed {
    Game::CipherSettings Settings;
    std::vector<unsigned char> Key;
};

// The settings and their key, deriving the key only when the settings changed since the last
// derivation.
Keyed CurrentKey() {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    if (!cache.Settings) cache.Settings = Game::LoadCipherSettings(Game::CipherSettingsPath());
    if (!cache.KeyFrom || *cache.KeyFrom != *cache.Settings) {
        const Game::CipherSettings& s = *cache.Settings;
        std::vector<unsigned char> key(static_cast<std::size_t>(s.KeyLength / 8));
        if (PKCS5_PBKDF2_HMAC(s.Password.data(), static_cast<int>(s.Password.size()),
                              reinterpret_cast<const unsigned char*>(s.SaltKey.data()),
                              static_cast<int>(s.SaltKey.size()), Iterations, EVP_sha1(),
                              static_cast<int>(key.size()), key.data()) != 1)
            throw std::runtime_error("The save key could not be derived");
        cache.Key = std::move(key);
        cache.KeyFrom = s;
        ++cache.Derivations;
    }
    return {*cache.Settings, cache.Key};
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs AES-CBC without padding over whole blocks; false when OpenSSL refuses.
bool RunCipher(bool encrypt, const Keyed& keyed, const unsigned char* in, std::size_t size, unsigned char* out) {
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) return false;
    const auto* iv = reinterpret_cast<const unsigned char*>(keyed.Settings.VIKey.data());
    if (EVP_CipherInit_ex(context.get(), CipherFor(keyed.Settings.KeyLength), nullptr, keyed.Key.data(), iv,
                          encrypt ? 1 : 0) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    int written = 0;
    if (size > 0 && EVP_CipherUpdate(context.get(), out, &written, in, static_cast<int>(size)) != 1) return false;
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) return false;
    return static_cast<std::size_t>(written + last) == size;
}

}  // namespace

std::string AesEncryption::Encrypt(std::span<const std::uint8_t> value) {
    if (value.size() > static_cast<std::size_t>(INT_MAX / 2)) throw std::length_error("The save is too large");
    const Keyed keyed = CurrentKey();
    // Zero padding to whole blocks; a whole-block text gets no extra block.
    std::vector<unsigned char> plain(value.begin(), value.end());
    plain.resize((plain.size() + BlockSize - 1) / BlockSize * BlockSize, 0);
    std::string cipher(plain.size(), '\0');
    if (!RunCipher(true, keyed, plain.data(), plain.size(), reinterpret_cast<unsigned char*>(cipher.data())))
        throw std::runtime_error("The save could not be enciphered");
    return Game::Base64Encode(cipher);
}

std::string AesEncryption::Encrypt(std::string_view value) {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

std::optional<std::string> AesEncryption::Decrypt(std::string_view value) {
    std::optional<std::string> cipher = Game::Base64Decode(value);
    if (!cipher || cipher->size() % BlockSize != 0) return std::nullopt;
    const Keyed keyed = CurrentKey();
    std::string plain(cipher->size(), '\0');
    if (!RunCipher(false, keyed, reinterpret_cast<const unsigned char*>(cipher->data()), cipher->size(),
                   reinterpret_cast<unsigned char*>(plain.data())))
        return std::nullopt;
    if (!Game::IsValidUtf8(plain)) return std::nullopt;
    const auto end = plain.find_last_not_of('\0');
    plain.resize(end == std::string::npos ? 0 : end + 1);
    return plain;
}

Game::CipherSettings AesEncryption::Settings() {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    if (!cache.Settings) cache.Settings = Game::LoadCipherSettings(Game::CipherSettingsPath());
    return *cache.Settings;
}

void AesEncryption::UseSettings(const Game::CipherSettings& settings) {
    if (const auto problem = Game::FindCipherSettingsProblem(settings)) throw std::invalid_argument(*problem);
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    cache.Settings = settings;
}

int AesEncryption::KeyDerivations() {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    return cache.Derivations;
}

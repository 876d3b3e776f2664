#include "persistence/aes_encryption.h"

#include "persistence/base64.h"
#include "persistence/utf8.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Iterations = 1000;
constexpr std::size_t BlockSize = 16;

struct Keyed {
    Game::CipherSettings Settings;
    std::vector<unsigned char> Key;
};

struct KeyCache {
    std::mutex Lock;
    std::optional<Game::CipherSettings> Settings;
    // Where the settings came from, for the messages about saves they cannot read.
    std::string Source;
    // The key and the settings it was derived from; shared, so a save takes it without
    // copying the settings' texts.
    std::shared_ptr<const Keyed> Key;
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

void LoadSettingsOnce(KeyCache& cache) {
    if (cache.Settings) return;
    cache.Settings = Game::LoadGameCipherSettings();
    cache.Source = Game::CipherSettingsPath();
}

// The settings and their key, deriving the key only when the settings changed since the last
// derivation.
std::shared_ptr<const Keyed> CurrentKey() {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    LoadSettingsOnce(cache);
    if (!cache.Key || cache.Key->Settings != *cache.Settings) {
        const Game::CipherSettings& s = *cache.Settings;
        std::vector<unsigned char> key(static_cast<std::size_t>(s.KeyLength / 8));
        if (PKCS5_PBKDF2_HMAC(s.Password.data(), static_cast<int>(s.Password.size()),
                              reinterpret_cast<const unsigned char*>(s.SaltKey.data()),
                              static_cast<int>(s.SaltKey.size()), Iterations, EVP_sha1(),
                              static_cast<int>(key.size()), key.data()) != 1)
            throw std::runtime_error("The save key could not be derived");
        cache.Key = std::make_shared<const Keyed>(Keyed{s, std::move(key)});
        ++cache.Derivations;
    }
    return cache.Key;
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// AES-CBC without padding over whole blocks, fed in pieces; any step OpenSSL refuses makes
// the whole run fail.
class BlockCipher {
public:
    BlockCipher(bool encrypt, const Keyed& keyed) : _context(EVP_CIPHER_CTX_new()) {
        const auto* iv = reinterpret_cast<const unsigned char*>(keyed.Settings.VIKey.data());
        _ok = _context && EVP_CipherInit_ex(_context.get(), CipherFor(keyed.Settings.KeyLength), nullptr,
                                            keyed.Key.data(), iv, encrypt ? 1 : 0) == 1;
        if (_ok) EVP_CIPHER_CTX_set_padding(_context.get(), 0);
    }

    // Ciphers `size` bytes (whole blocks) into `out`.
    void Update(const unsigned char* in, std::size_t size, unsigned char* out) {
        if (!_ok || size == 0) return;
        int written = 0;
        _ok = EVP_CipherUpdate(_context.get(), out, &written, in, static_cast<int>(size)) == 1 &&
              static_cast<std::size_t>(written) == size;
    }

    bool Finish() {
        unsigned char rest[BlockSize];
        int last = 0;
        return _ok && EVP_CipherFinal_ex(_context.get(), rest, &last) == 1 && last == 0;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> _context;
    bool _ok = false;
};

}  // namespace

std::string AesEncryption::Encrypt(std::span<const std::uint8_t> value) {
    if (value.size() > static_cast<std::size_t>(INT_MAX / 2)) throw std::length_error("The save is too large");
    const std::shared_ptr<const Keyed> keyed = CurrentKey();
    // Zero padding to whole blocks; a whole-block text gets no extra block. Only the last,
    // partial block is copied to be padded; the whole blocks are ciphered where they are.
    const std::size_t whole = value.size() / BlockSize * BlockSize;
    const std::size_t rest = value.size() - whole;
    unsigned char last[BlockSize] = {};
    std::copy(value.begin() + static_cast<std::ptrdiff_t>(whole), value.end(), last);

    std::string cipher(whole + (rest > 0 ? BlockSize : 0), '\0');
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    BlockCipher aes(true, *keyed);
    aes.Update(value.data(), whole, out);
    if (rest > 0) aes.Update(last, BlockSize, out + whole);
    if (!aes.Finish()) throw std::runtime_error("The save could not be enciphered");
    return Game::Base64Encode(cipher);
}

std::string AesEncryption::Encrypt(std::string_view value) {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

std::optional<std::string> AesEncryption::Decrypt(std::string_view value) {
    std::optional<std::string> cipher = Game::Base64Decode(value);
    if (!cipher || cipher->size() % BlockSize != 0) return std::nullopt;
    const std::shared_ptr<const Keyed> keyed = CurrentKey();
    // Deciphered in place: CBC reads each cipher block before it writes the plain one there.
    auto* bytes = reinterpret_cast<unsigned char*>(cipher->data());
    BlockCipher aes(false, *keyed);
    aes.Update(bytes, cipher->size(), bytes);
    if (!aes.Finish()) return std::nullopt;
    std::string& plain = *cipher;
    if (!Game::IsValidUtf8(plain)) return std::nullopt;
    const auto end = plain.find_last_not_of('\0');
    plain.resize(end == std::string::npos ? 0 : end + 1);
    return cipher;
}

Game::CipherSettings AesEncryption::Settings() {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    LoadSettingsOnce(cache);
    return *cache.Settings;
}

void AesEncryption::UseSettings(const Game::CipherSettings& settings) {
    if (const auto problem = Game::FindCipherSettingsProblem(settings)) throw std::invalid_argument(*problem);
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    cache.Settings = settings;
    cache.Source = "given by the program";
}

std::string AesEncryption::SettingsInUse() {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    LoadSettingsOnce(cache);
    return "the cipher settings in use: " + cache.Source + ", key length " + std::to_string(cache.Settings->KeyLength);
}

int AesEncryption::KeyDerivations() {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    return cache.Derivations;
}

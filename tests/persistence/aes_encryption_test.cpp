/*
 * Pins the text format of AesEncryption, its answers to bad input, and the loading of
 * CipherSettings. Text is filled with zero bytes to whole 16-byte blocks, enciphered and written
 * as Base64; deciphering goes back and drops the trailing zeros. The settings and the count of key
 * derivations belong to the whole process, so the fixture puts the default settings back after
 * each of its tests. The loading tests work on returned values and leave the settings in use
 * alone.
 */
#include "persistence/aes_encryption.h"
#include "persistence/base64.h"

#include "support/content_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Game {
namespace {

// Restores the shipped settings after a test that changes them.
class AesEncryptionTest : public testing::Test {
protected:
    // Runs even when an assertion ended the test early. Without it, a test that switched the
    // password would leave later tests in the same process with another key, and their fixed
    // cipher texts would no longer match.
    void TearDown() override { AesEncryption::UseSettings(CipherSettings{}); }
};

TEST_F(AesEncryptionTest, MatchesAnIndependentOpenSslEncipherment) {
    // Computed once with the openssl command-line tool: PBKDF2 via `openssl kdf` and the text
    // via `openssl enc -aes-128-cbc -nopad` over the text padded with six zero bytes.
    EXPECT_EQ(AesEncryption::Encrypt(std::string_view(R"({"Gems":5})")), "LWuA+gRYeE+R/L0u389eOQ==");
    EXPECT_EQ(AesEncryption::Decrypt("LWuA+gRYeE+R/L0u389eOQ=="), R"({"Gems":5})");
}

TEST_F(AesEncryptionTest, PadsOnlyUpToAWholeBlock) {
    struct Case {
        std::size_t Length;
        std::size_t Enciphered;
    };
    // The lengths sit on both sides of the block borders. Text of 16 characters stays at 16 bytes,
    // where PKCS#7 padding would add a whole block, and empty text stays empty; 17 characters go
    // up to 32.
    for (const Case c : {Case{0, 0}, Case{1, 16}, Case{15, 16}, Case{16, 16}, Case{17, 32}, Case{32, 32}, Case{33, 48}}) {
        const std::string text(c.Length, 'x');
        const std::string base64 = AesEncryption::Encrypt(text);
        EXPECT_EQ(base64.size() % 4, 0u);
        EXPECT_EQ(base64.find('\n'), std::string::npos);
        EXPECT_EQ(Base64Decode(base64)->size(), c.Enciphered) << c.Length;
        EXPECT_EQ(AesEncryption::Decrypt(base64), text) << c.Length;
    }
}

TEST_F(AesEncryptionTest, DecryptRemovesTrailingZeroCharactersOnly) {
    // The explicit length 3 keeps the zero in the middle, where a C string would end. The 23 bytes
    // are padded to 32, and Decrypt removes all 29 zeros at the end, since it cannot tell padding
    // from data. Text that ends in zero characters therefore does not come back whole.
    const std::string text = std::string("a\0b", 3) + std::string(20, '\0');
    EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt(text)), std::string("a\0b", 3));
}

TEST_F(AesEncryptionTest, DecryptGivesNothingForBadInput) {
    // The bytes 0xFF and 0xFE do not occur in UTF-8. They are enciphered properly, so this case
    // gets through Base64 and the block check and is refused only on the deciphered result.
    const std::vector<std::uint8_t> notUtf8{0xFF, 0xFE, 'x'};
    const std::string notUtf8Cipher = AesEncryption::Encrypt(notUtf8);
    const std::string cases[] = {
        "abc",                                 // not whole Base64 quanta
        "QUJD",                                // Base64 of 3 bytes: not a whole block
        "LWuA+gRYeE+R/L0u389eOQ=",             // length not a multiple of 4
        "LWuA+gRYeE+R/L0u389e*Q==",            // a character outside the alphabet
        "LWuA+gRYeE+R/L0u38=eOQ==",            // padding in the middle
        "LWuA+gRYeE+R/L0u389eO=Q=",            // padding not at the end
        notUtf8Cipher,                         // deciphers to bytes that are not UTF-8
    };
    // Bad input gives no value at all, which differs from an empty string: that is the proper
    // result for empty text.
    for (const std::string& bad : cases) EXPECT_FALSE(AesEncryption::Decrypt(bad).has_value()) << bad;
}

TEST_F(AesEncryptionTest, ToleratesALineBreakAfterTheText) {
    // With the line break the input has 25 characters, no multiple of 4, so the break must not
    // count towards the length.
    EXPECT_EQ(AesEncryption::Decrypt("LWuA+gRYeE+R/L0u389eOQ==\n"), R"({"Gems":5})");
}

TEST_F(AesEncryptionTest, KeyIsDerivedOncePerSettings) {
    (void)AesEncryption::Encrypt(std::string_view("warm up"));
    // Taken after a first use, because changing the settings, as TearDown does, makes the next use
    // derive a key again. The counter runs on through the process, so only differences from this
    // number mean anything.
    const int before = AesEncryption::KeyDerivations();
    for (int i = 0; i < 5; ++i) (void)AesEncryption::Decrypt(AesEncryption::Encrypt(std::string_view("again")));
    EXPECT_EQ(AesEncryption::KeyDerivations(), before);

    CipherSettings other;
    other.Password = "Other";
    AesEncryption::UseSettings(other);
    const std::string cipher = AesEncryption::Encrypt(std::string_view(R"({"Gems":5})"));
    // Switching the settings and using them costs one derivation in total.
    EXPECT_EQ(AesEncryption::KeyDerivations(), before + 1);
    EXPECT_NE(cipher, "LWuA+gRYeE+R/L0u389eOQ==");
    // Under another key the old text may give no value or other characters, so the test asks only
    // that the original does not come back.
    EXPECT_NE(AesEncryption::Decrypt("LWuA+gRYeE+R/L0u389eOQ=="), R"({"Gems":5})");
}

// Each of the three differs from the defaults in one field, so each refusal comes from one rule:
// an initialization vector that is not 16 bytes, an empty password, and a key length AES does not
// have.
TEST_F(AesEncryptionTest, RefusesSettingsThatCannotKeyTheCipher) {
    CipherSettings shortIv;
    shortIv.VIKey = "short";
    CipherSettings noPassword;
    noPassword.Password.clear();
    CipherSettings oddKey;
    oddKey.KeyLength = 100;
    for (const CipherSettings& bad : {shortIv, noPassword, oddKey})
        EXPECT_THROW(AesEncryption::UseSettings(bad), std::invalid_argument);
}

TEST(CipherSettings, ShippedFileHoldsTheGameDefaults) {
    // The defaults in code and the shipped file must agree field for field; a change to one has to
    // be made in the other.
    EXPECT_EQ(LoadCipherSettings(Testing::ContentDir() + "/Config/Cipher.json"), CipherSettings{});
}

TEST(CipherSettings, FileOverridesWhatItNamesAndRejectsWhatCannotWork) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "cipher_settings_test";
    std::filesystem::create_directories(folder);
    // Overwrites the same file for each case. The temporary stream closes at the end of its
    // statement, so the text is on disk before the path is returned.
    const auto write = [&](const std::string& text) {
        const std::string path = (folder / "Cipher.json").string();
        std::ofstream(path, std::ios::trunc) << text;
        return path;
    };

    // Without the second argument a missing file is no error and gives the defaults.
    EXPECT_EQ(LoadCipherSettings((folder / "missing.json").string()), CipherSettings{});
    const CipherSettings partial = LoadCipherSettings(write(R"({"Password":"Abcd","KeyLength":256})"));
    EXPECT_EQ(partial.Password, "Abcd");
    EXPECT_EQ(partial.KeyLength, 256);
    EXPECT_EQ(partial.SaltKey, CipherSettings{}.SaltKey);

    // Covers broken JSON, a root that is not an object, wrong types, a vector that is too short
    // and key lengths out of range. Whatever goes wrong inside has to come out as
    // std::runtime_error carrying the path; an exception outside that family would pass the
    // handler and end the test.
    for (const char* bad : {"{", R"({"VIKey":"0123"})", R"({"Password":5})", R"({"KeyLength":"128"})", "[]",
                            R"({"KeyLength":4294967424})", R"({"KeyLength":-128})", R"({"KeyLength":4})"}) {
        const std::string path = write(bad);
        try {
            (void)LoadCipherSettings(path);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
    // A length past the int range names the field and its value instead of wrapping to 128.
    try {
        (void)LoadCipherSettings(write(R"({"KeyLength":4294967424})"));
    } catch (const std::runtime_error& error) {
        // 4294967424 is 4294967296 + 128, so cut down to 32 bits it would look like a valid key
        // length.
        EXPECT_NE(std::string(error.what()).find("KeyLength must be 128, 192 or 256 (it is 4294967424)"),
                  std::string::npos)
            << error.what();
    }
    // A file the build is pointed at must be there.
    const std::string missing = (folder / "missing.json").string();
    // The second argument makes the file required, so the case that gave defaults above is now an
    // error naming the path.
    try {
        (void)LoadCipherSettings(missing, true);
        ADD_FAILURE() << "accepted a missing file that was asked for";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Game

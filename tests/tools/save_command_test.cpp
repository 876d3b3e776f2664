/*
 * Runs the save commands and checks their exit status, printed text and resulting files. Most
 * tests share a fixture whose context refers to its own in-memory files and streams: a test plants
 * inputs in the file map, calls commands in turn and clears the streams between them with Fresh.
 * Encode turns JSON into a save, Decode turns a save back into JSON, Check reports on a save, and
 * Export and Import carry it as text to another folder. The last tests use a file system that
 * throws and a real disk folder shared with the openssl tool.
 */
#include "persistence/aes_encryption.h"
#include "persistence/save_codec.h"
#include "persistence/save_commands.h"
#include "persistence/saved_data_json.h"
#include "persistence/starting_saved_data.h"
#include "platform/disk_files.h"

#include "support/fake_clock.h"
#include "support/memory_files.h"
#include "support/memory_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <sstream>

namespace Game {
namespace {

// Starts from a new game's data so that the record is complete, then sets the gems by which these
// tests tell one save from another. The two factories give the Check test an element to damage.
Data::SavedData Record(int gems) {
    Data::SavedData d = StartingSavedData().GetData();
    d.Currency.Gems = gems;
    d.Factories.FactoryCollection = {{1, 4}, {2, 9}};
    return d;
}

class SaveCommandTest : public testing::Test {
protected:
    // Empties only the text of both streams; files and log keep their state. It returns the
    // fixture's own context, so a reference taken once stays good and later calls may ignore the
    // result.
    SaveCommands::Context& Fresh() {
        out.str("");
        err.str("");
        return context;
    }
    int Lines(const std::ostringstream& stream) const {
        const std::string text = stream.str();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    Testing::FakeClock clock;
    std::ostringstream out, err;
    std::istringstream noInput;
    const std::string save = "/data/SavedGame.quel";
    SaveCommands::Context context{files, log, clock, out, err};
};

TEST_F(SaveCommandTest, EncodeWritesTheGameSaveAndDecodePrintsItsJson) {
    files.Content["/in/record.json"] = ToJson(Record(5));
    auto& c = Fresh();
    ASSERT_EQ(SaveCommands::Encode(c, "/in/record.json", std::nullopt), 0) << err.str();
    Fresh();
    ASSERT_EQ(SaveCommands::Decode(c, std::nullopt), 0) << err.str();
    // Decode prints the deciphered text as stored plus one line break, so it is compared with the
    // file's content and not with freshly written JSON.
    EXPECT_EQ(out.str(), AesEncryption::Decrypt(files.Content.at(save)).value() + "\n");
    EXPECT_EQ(FromJson<Data::SavedData>(out.str()).Currency.Gems, 5);
}

TEST_F(SaveCommandTest, EncodeOverTheGameSaveKeepsABackupAndWithOutputLeavesItAlone) {
    files.Content["/in/a.json"] = ToJson(Record(1));
    files.Content["/in/b.json"] = ToJson(Record(2));
    auto& c = Fresh();
    ASSERT_EQ(SaveCommands::Encode(c, "/in/a.json", std::nullopt), 0);
    // The second write leaves the first save, with 1 gem, as the backup and puts 2 gems in the
    // game save.
    ASSERT_EQ(SaveCommands::Encode(c, "/in/b.json", std::nullopt), 0);
    EXPECT_EQ(DecodeSave(files.Content.at(save + ".bak")).Record->Currency.Gems, 1);

    // An explicit output path bypasses the game save, which must still hold 2 gems afterwards.
    ASSERT_EQ(SaveCommands::Encode(c, "/in/a.json", std::string("/out/copy.quel")), 0);
    EXPECT_EQ(DecodeSave(files.Content.at("/out/copy.quel")).Record->Currency.Gems, 1);
    EXPECT_EQ(DecodeSave(files.Content.at(save)).Record->Currency.Gems, 2);
}

TEST_F(SaveCommandTest, BadInputGivesOneLineAndExitOne) {
    files.Content["/in/wrong-type.json"] = R"({"Currency":{"Gems":"lots"}})";
    // Encode refuses a value that the game would bring into range, whereas Check accepts such a
    // save and lists the repair.
    files.Content["/in/negative.json"] = ToJson(Record(-4));
    files.Content["/in/not-json.json"] = "{";
    files.Content["/in/not-a-save.quel"] = "hello";
    Data::SavedData impossible = Record(1);
    // The second number is the power of ten. The JSON is encrypted directly, so the file deciphers
    // well and only its value is impossible.
    impossible.Currency.Coins = {1.0, 2147483647};
    files.Content["/in/impossible.quel"] = AesEncryption::Encrypt(ToJson(impossible));
    // Reads of these paths fail with a system error number, which the commands must turn into
    // words: EISDIR into a folder, ENODEV into a device.
    files.ReadErrors["/in/folder"] = EISDIR;
    files.ReadErrors["/in/device"] = ENODEV;

    struct Case {
        std::function<int(SaveCommands::Context&)> Run;
        const char* Says;
    };
    const Case cases[] = {
        {[](auto& c) { return SaveCommands::Encode(c, "/in/wrong-type.json", std::nullopt); }, "Currency.Gems"},
        {[](auto& c) { return SaveCommands::Encode(c, "/in/negative.json", std::nullopt); },
         "out of range, Currency.Gems: -4 brought to 0"},
        {[](auto& c) { return SaveCommands::Encode(c, "/in/not-json.json", std::nullopt); }, "not a JSON text"},
        {[](auto& c) { return SaveCommands::Encode(c, "/in/missing.json", std::nullopt); }, "no such file"},
        {[](auto& c) { return SaveCommands::Check(c, std::string("/in/not-a-save.quel")); }, "not a save cipher text"},
        {[](auto& c) { return SaveCommands::Check(c, std::string("/in/impossible.quel")); }, "impossible value"},
        {[](auto& c) { return SaveCommands::Check(c, std::nullopt); }, "/data/SavedGame.quel: no such file"},
        {[](auto& c) { return SaveCommands::Decode(c, std::string("/in/not-a-save.quel")); }, "not a save cipher text"},
        {[](auto& c) { return SaveCommands::Decode(c, std::string("/in/folder")); }, "/in/folder: it is a folder"},
        {[](auto& c) { return SaveCommands::Decode(c, std::string("/in/device")); }, "/in/device: it is a device"},
        {[](auto& c) { return SaveCommands::Check(c, std::string("/in/folder")); }, "/in/folder: it is a folder"},
        {[](auto& c) { return SaveCommands::Export(c); }, "no such file"},
        {[this](auto& c) { return SaveCommands::Import(c, "not a code", noInput); }, "the code is not a save"},
    };
    // The cases share one file map, so the last check matters twice: a failed command must not
    // create a game save, and one that did would upset the later cases that expect it to be
    // missing.
    for (const Case& test : cases) {
        auto& c = Fresh();
        EXPECT_EQ(test.Run(c), 1) << test.Says;
        EXPECT_EQ(Lines(err), 1) << err.str();
        EXPECT_NE(err.str().find(test.Says), std::string::npos) << err.str();
        EXPECT_FALSE(files.Exists(save)) << test.Says;
    }
}

TEST_F(SaveCommandTest, DecodePrintsATextThatDeciphersEvenWhenItsValuesAreImpossible) {
    Data::SavedData impossible = Record(1);
    impossible.Currency.KnowledgePoints = {1.0, -2147483647};
    const std::string json = ToJson(impossible);
    files.Content["/in/impossible.quel"] = AesEncryption::Encrypt(json);
    auto& c = Fresh();
    // The status is 1, yet the whole JSON is still printed, so a save with an impossible value can
    // be read.
    EXPECT_EQ(SaveCommands::Decode(c, std::string("/in/impossible.quel")), 1);
    EXPECT_EQ(out.str(), json + "\n");
    EXPECT_NE(err.str().find("Currency.KnowledgePoints has an order out of range"), std::string::npos);
}

TEST_F(SaveCommandTest, CheckReportsTheRepairsTheGameWouldMake) {
    Data::SavedData damaged = Record(-4);
    damaged.Factories.FactoryCollection[1].Level = 2000000;
    files.Content[save] = AesEncryption::Encrypt(ToJson(damaged));
    auto& c = Fresh();
    // Repairs do not make the check fail: the status stays 0.
    EXPECT_EQ(SaveCommands::Check(c, std::nullopt), 0) << err.str();
    EXPECT_NE(out.str().find("would bring into range Currency.Gems: -4 brought to 0"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Factories.FactoryCollection[1].Level: 2000000 brought to 75000 (above its cap)"),
              std::string::npos)
        << out.str();
    // Two repairs and one further line; an unexpected third repair would raise the count.
    EXPECT_EQ(Lines(out), 3);
}

// Check, decode and export look at the file the game would load: here the complete temporary
// file of a save cut off between its two renames, newer than the backup.
TEST_F(SaveCommandTest, ToolsChooseTheFileTheGameWouldLoad) {
    Data::SavedData older = Record(1);
    older.SystemData.DateSaved = 100;
    Data::SavedData newer = Record(2);
    newer.SystemData.DateSaved = 200;
    // No SavedGame.quel is planted, so the commands must choose between its two companions, dated
    // 100 and 200.
    files.Content[save + ".bak"] = EncodeSave(older);
    files.Content[save + ".tmp"] = EncodeSave(newer);

    auto& c = Fresh();
    ASSERT_EQ(SaveCommands::Check(c, std::nullopt), 0) << err.str();
    EXPECT_EQ(out.str(), save + ".tmp: a sound save\n");
    Fresh();
    ASSERT_EQ(SaveCommands::Export(c), 0) << err.str();
    EXPECT_EQ(out.str(), files.Content.at(save + ".tmp") + "\n");
    Fresh();
    ASSERT_EQ(SaveCommands::Decode(c, std::nullopt), 0) << err.str();
    EXPECT_EQ(FromJson<Data::SavedData>(out.str()).Currency.Gems, 2);
    EXPECT_TRUE(files.Exists(save + ".tmp"));  // the tools change nothing

    files.Content.erase(save + ".tmp");
    Fresh();
    ASSERT_EQ(SaveCommands::Export(c), 0) << err.str();
    EXPECT_EQ(out.str(), files.Content.at(save + ".bak") + "\n");
}

TEST_F(SaveCommandTest, ImportOnAFullDiskSaysSoInsteadOfBlamingTheCode) {
    const std::string code = EncodeSave(Record(3));
    files.FailEveryWrite = true;
    auto& c = Fresh();
    std::istringstream none;
    EXPECT_EQ(SaveCommands::Import(c, code, none), 1);
    EXPECT_EQ(err.str(), "save: the save could not be written: no space left\n");
    // Set in the map directly, since every write through the file interface now fails.
    files.Content["/in/a.json"] = ToJson(Record(1));
    Fresh();
    EXPECT_EQ(SaveCommands::Encode(c, "/in/a.json", std::nullopt), 1);
    EXPECT_EQ(err.str(), "save: the save could not be written: no space left\n");
}

TEST_F(SaveCommandTest, ExportedCodeImportsIntoAnotherFolderKeepingItsSaveAsBackup) {
    files.Content["/in/a.json"] = ToJson(Record(7));
    auto& c = Fresh();
    ASSERT_EQ(SaveCommands::Encode(c, "/in/a.json", std::nullopt), 0);
    Fresh();
    ASSERT_EQ(SaveCommands::Export(c), 0);
    // The code keeps the line break that Export adds, so the import below also shows that a
    // trailing break is accepted.
    const std::string code = out.str();
    EXPECT_EQ(code, files.Content.at(save) + "\n");

    Testing::MemoryFiles other("/other");
    ASSERT_TRUE(other.WriteAll("/other/SavedGame.quel", EncodeSave(Record(3))));
    std::istringstream stdinCode(code);
    std::ostringstream o, e;
    SaveCommands::Context there{other, log, clock, o, e};
    // A code of "-" means that the code itself is read from the given input stream.
    ASSERT_EQ(SaveCommands::Import(there, "-", stdinCode), 0) << e.str();
    EXPECT_EQ(DecodeSave(other.Content.at("/other/SavedGame.quel")).Record->Currency.Gems, 7);
    EXPECT_EQ(DecodeSave(other.Content.at("/other/SavedGame.quel.bak")).Record->Currency.Gems, 3);

    std::istringstream unused;
    EXPECT_EQ(SaveCommands::Import(there, "garbage", unused), 1);
    EXPECT_EQ(DecodeSave(other.Content.at("/other/SavedGame.quel")).Record->Currency.Gems, 7);
}

// A file system that reports its failures by throwing, as std::filesystem-based ones may.
class ThrowingFiles final : public Platform::IFiles {
public:
    std::string DataPath() const override { return "/data"; }
    // DataPath and Exists answer normally, so that a command is not turned away for a missing file
    // before it reaches a call that throws.
    bool Exists(const std::string&) const override { return true; }
    std::optional<std::string> ReadAll(const std::string&) const override { throw std::runtime_error("disk gone"); }
    bool WriteAll(const std::string&, const std::string&) override { throw std::runtime_error("disk gone"); }
    bool WriteAllAtomic(const std::string&, const std::string&) override { throw std::runtime_error("disk gone"); }
    bool Rename(const std::string&, const std::string&) override { throw std::runtime_error("disk gone"); }
    bool Remove(const std::string&) override { throw std::runtime_error("disk gone"); }
};

TEST(SaveCommandFailures, AFileSystemThatThrowsGivesOneLineAndExitOne) {
    ThrowingFiles files;
    Testing::MemoryLog log;
    Testing::FakeClock clock;
    // Import needs a code that decodes, so that it gets as far as the file system.
    const std::string code = EncodeSave(Record(1));
    const std::function<int(SaveCommands::Context&)> commands[] = {
        [](auto& c) { return SaveCommands::Decode(c, std::nullopt); },
        [](auto& c) { return SaveCommands::Check(c, std::string("/in/a.quel")); },
        [](auto& c) { return SaveCommands::Encode(c, "/in/a.json", std::nullopt); },
        [](auto& c) { return SaveCommands::Export(c); },
        [&](auto& c) {
            std::istringstream none;
            return SaveCommands::Import(c, code, none);
        },
    };
    for (const auto& command : commands) {
        std::ostringstream out, err;
        SaveCommands::Context context{files, log, clock, out, err};
        EXPECT_EQ(command(context), 1);
        EXPECT_EQ(err.str(), "save: disk gone\n");
        EXPECT_TRUE(out.str().empty()) << out.str();
    }
}

// A save made by another writer of the format (the openssl tool over hand-written JSON, with
// its own member order, an integer where a double goes and no trailing line break) decodes,
// and a save written here deciphers with openssl to the JSON followed only by zero bytes.
TEST(SaveCommandOpenSsl, SavesAreInterchangeableWithTheOpenSslTool) {
    if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl tool";
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "save_openssl_test";
    // An assertion that fails returns before the removal at the end, so a folder left by an
    // earlier run is cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string key = "e124800115c773fdd2915bd7892a26a5";  // PBKDF2 of the shipped settings
    const std::string iv = "5033657d4b643821724e32777c755462";   // "P3e}Kd8!rN2w|uTb"
    const auto openssl = [&](const std::string& direction, const std::string& in, const std::string& to) {
        // The key and the initialization vector are given as hex, so openssl derives nothing from
        // a password. -nopad turns off its own padding, so the input must already be a multiple of
        // 16 bytes, and -A keeps the base64 on a single line.
        const std::string command = "openssl enc " + direction + " -aes-128-cbc -nopad -K " + key + " -iv " + iv +
                                    " -base64 -A -in '" + in + "' -out '" + to + "'";
        return std::system(command.c_str());
    };

    const std::string json = R"({"Prestige":{"Value":2},"Currency":{"Coins":{"Order":4,"Mantissa":1.5},"Gems":9}})";
    std::string padded = json;
    // Rounds the length up to whole blocks of 16 and fills the rest with zero bytes: this JSON has
    // 81 characters, so (81 + 15) / 16 * 16 gives 96. A length that is already a multiple stays as
    // it is.
    padded.resize((json.size() + 15) / 16 * 16, '\0');
    // The temporary stream closes its file at the end of the statement, so openssl finds the text
    // complete.
    std::ofstream((folder / "plain").string(), std::ios::binary) << padded;
    ASSERT_EQ(openssl("-e", (folder / "plain").string(), (folder / "foreign.quel").string()), 0);

    Platform::DiskFiles files(folder.string());
    Testing::MemoryLog log;
    Testing::FakeClock clock;
    std::ostringstream out, err;
    std::istringstream in;
    SaveCommands::Context context{files, log, clock, out, err};
    ASSERT_EQ(SaveCommands::Decode(context, (folder / "foreign.quel").string()), 0) << err.str();
    // The zero bytes are gone and the members keep their foreign order, since Decode prints the
    // deciphered text and does not write the record anew.
    EXPECT_EQ(out.str(), json + "\n");

    const std::string expected = ToJson(Record(11));
    std::ofstream((folder / "record.json").string()) << expected;
    ASSERT_EQ(SaveCommands::Encode(context, (folder / "record.json").string(), std::nullopt), 0) << err.str();
    ASSERT_EQ(openssl("-d", (folder / "SavedGame.quel").string(), (folder / "deciphered").string()), 0);
    std::ifstream deciphered((folder / "deciphered").string(), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(deciphered)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
    EXPECT_EQ(bytes.find_first_not_of('\0', expected.size()), std::string::npos);
    EXPECT_EQ(bytes.size() % 16, 0u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Game

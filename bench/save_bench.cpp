// Saving and loading the game, against the bare cost of the same work.
//
// A record with 100 of every per-resource entry is saved (record → JSON → cipher → file) and
// loaded (file → decipher → JSON → record) through FileSavedGame, beside a "bare" loop doing
// the same work with the libraries alone: nlohmann's own (macro-generated) conversion of the
// same record, OpenSSL AES over the same bytes with a key derived once, Base64, and one file
// write or read. Target: Save and Load each within 1.5x their bare loop, read side by side
// from one run.
//
// A second baseline, "SameJson", does exactly the serialisation the store does (the game's own
// writer and reader, which build no JSON tree) with the bare cipher and file work, so the store's
// own overhead (validation, safety renames) is read against it, while "Bare" says what a plain
// nlohmann tree would cost.
//
// Two file systems: "Memory" keeps files in a map, so the figures compare the computing work;
// "Disk" writes a real folder, where the store's safety (a flushed temporary file, the current
// file renamed into the backup, the new one renamed in, the folder flushed) is measured
// against a bare single flushed write in place.
#include "persistence/aes_encryption.h"
#include "persistence/base64.h"
#include "persistence/file_saved_game.h"
#include "persistence/saved_data_json.h"
#include "platform/disk_files.h"
#include "platform/log.h"
#include "platform/system_clock.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unistd.h>

// nlohmann's own conversions of the records: the baseline a plain nlohmann writer would use.
// An absent list is written as [], as the game writes it.
namespace nlohmann {
template <typename T>
struct adl_serializer<std::optional<T>> {
    template <typename Json>
    static void to_json(Json& j, const std::optional<T>& value) {
        j = value ? Json(*value) : Json::array();
    }
    template <typename Json>
    static void from_json(const Json& j, std::optional<T>& value) {
        if (j.is_null()) value.reset();
        else value = j.template get<T>();
    }
};
}  // namespace nlohmann
template <typename T>
void to_json(nlohmann::json& j, const ListHolder<T>& holder) {
    j = nlohmann::json{{"Values", holder.Values}};
}
template <typename T>
void from_json(const nlohmann::json& j, ListHolder<T>& holder) {
    j.at("Values").get_to(holder.Values);
}
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CraftResourceSavedData, Id, Value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CraftResourceCollectionSavedData, ResourceCollection)

namespace Game::Data {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScientificNotationData, Mantissa, Order)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SystemData, Guid, DateSaved)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameCurrencySavedData, Gems, Coins, KnowledgePoints)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PrestigeSavedData, Value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ResearchResourceSavedData, Id, IsResearched, ResearchPoints)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ResearchResourceCollectionSavedData, ResearchLevel, ResearchCollection)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FactoryResourceSavedData, Id, Level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FactoryResourceCollectionSavedData, FactoryCollection)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AutoTradeSavedData, Id, Level, ActiveMerchants)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AutoTradeCollectionSavedData, AutoTradeCollection)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AutoBuildingSavedData, Id, Level, TargetLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AutoBuildingCollectionSavedData, IsActive, AutoBuildingCollection)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KnowledgeResourceSavedData, Id, Level, BonusLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KnowledgeResourceCollectionSavedData, KnowledgesCollection)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TutorialSavedData, IsNeed, Number)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SessionSavedData, LastDay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DailyBonusSavedData, TotalDaysReceived, DaysReceived, DateNextReceive)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FreeDailyChestSavedData, DateReceived, Day)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DailyOfferSavedData, Step, CountImpression, OfferNumber, IsReceived, IsShowed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoosterSavedData, Type, EndTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoosterCollectionSavedData, Boosters)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnalyticsSavedData, FirstUpgradedFactories)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedData, SystemData, Currency, Prestige, Resources, Researches, Factories,
                                   AutoTrade, AutoBuilding, Knowledges, Tutorial, Session, DailyBonus, FreeDailyChest,
                                   DailyOffer, Boosters, Analytics)
}  // namespace Game::Data

namespace {

using Game::Data::SavedData;

SavedData LargeRecord() {
    SavedData d{};
    d.SystemData = {"0f8fad5b-d9cb-469f-a165-70867728950e", 133497144000000000};
    d.Currency = {1234, {4.2424242424242, 57}, {1.0000000000000002, 31}};
    d.Prestige.Value = 3.75;
    d.AutoBuilding.AutoBuildingCollection.emplace();
    for (int id = 1; id <= 100; ++id) {
        d.Resources.ResourceCollection.push_back({id, id * 137});
        d.Researches.ResearchCollection.push_back({id, id % 3 == 0, {1.0 + id / 101.0, id}});
        d.Factories.FactoryCollection.push_back({id, id * 7});
        d.AutoTrade.AutoTradeCollection.push_back({id, id % 17, id % 5});
        d.AutoBuilding.AutoBuildingCollection->push_back({id, id % 11, 25 + id});
        d.Knowledges.KnowledgesCollection.push_back({id, id % 13, id % 4});
        d.Analytics.FirstUpgradedFactories.Values.push_back(id);
    }
    d.Researches.ResearchLevel = 42;
    d.AutoBuilding.IsActive = true;
    d.Tutorial = {false, 12};
    d.Session.LastDay = 133497000000000000;
    d.DailyBonus = {40, 5, 133497300000000000};
    d.FreeDailyChest = {133496800000000000, 4};
    d.DailyOffer = {2, 9, 3, true, true};
    d.Boosters.Boosters = {{"Coin", 133497150000000000}, {"Research", 0}, {"Knowledge", 0}, {"AutoTrade", 1}};
    return d;
}

class NullLog final : public Game::Platform::ILog {
public:
    void Write(std::string_view) override {}
};

// Whole files in memory, without the test fakes' failure switches.
class MapFiles final : public Game::Platform::IFiles {
public:
    std::string DataPath() const override { return "/data"; }
    bool Exists(const std::string& p) const override { return _content.count(p) != 0; }
    std::optional<std::string> ReadAll(const std::string& p) const override {
        const auto it = _content.find(p);
        if (it == _content.end()) return std::nullopt;
        return it->second;
    }
    bool WriteAll(const std::string& p, const std::string& c) override {
        _content[p] = c;
        return true;
    }
    bool WriteAllAtomic(const std::string& p, const std::string& c) override { return WriteAll(p, c); }
    bool Rename(const std::string& from, const std::string& to) override {
        auto node = _content.extract(from);
        if (node.empty()) return false;
        _content.erase(to);
        node.key() = to;
        _content.insert(std::move(node));
        return true;
    }
    bool Remove(const std::string& p) override { return _content.erase(p) != 0; }

private:
    std::map<std::string, std::string> _content;
};

// A scratch data folder on the real disk, removed at the end.
struct DiskFolder {
    DiskFolder() {
        char pattern[] = "/tmp/chainworks-save-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no scratch folder");
        Path = pattern;
    }
    ~DiskFolder() { std::filesystem::remove_all(Path); }
    std::string Path;
};

// The bare work: OpenSSL with the key derived once, outside the loop.
struct BareCipher {
    BareCipher() {
        const Game::CipherSettings s = AesEncryption::Settings();
        Iv.assign(s.VIKey.begin(), s.VIKey.end());
        Key.resize(16);
        PKCS5_PBKDF2_HMAC(s.Password.data(), static_cast<int>(s.Password.size()),
                          reinterpret_cast<const unsigned char*>(s.SaltKey.data()), static_cast<int>(s.SaltKey.size()),
                          1000, EVP_sha1(), 16, Key.data());
    }
    std::string Run(bool encrypt, std::string bytes) const {
        bytes.resize((bytes.size() + 15) / 16 * 16, '\0');
        std::string out(bytes.size(), '\0');
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, Key.data(), Iv.data(), encrypt ? 1 : 0);
        EVP_CIPHER_CTX_set_padding(context, 0);
        int written = 0, last = 0;
        auto* o = reinterpret_cast<unsigned char*>(out.data());
        EVP_CipherUpdate(context, o, &written, reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<int>(bytes.size()));
        EVP_CipherFinal_ex(context, o + written, &last);
        EVP_CIPHER_CTX_free(context);
        return out;
    }
    std::vector<unsigned char> Key;
    std::vector<unsigned char> Iv;
};

std::string BareBase64(const std::string& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::string BareUnbase64(const std::string& text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    std::size_t padding = text.size() >= 2 ? (text.back() == '=') + (text[text.size() - 2] == '=') : 0;
    bytes.resize(static_cast<std::size_t>(n) - padding);
    return bytes;
}

template <typename Files>
std::unique_ptr<Game::Platform::IFiles> MakeFiles(const DiskFolder& folder) {
    if constexpr (std::is_same_v<Files, Game::Platform::DiskFiles>) return std::make_unique<Files>(folder.Path);
    else return std::make_unique<Files>();
}

// The game's store on a scratch folder, holding one save already: the key derivation and
// the first save happen here, outside the measured loop.
template <typename Files>
struct SavedStore {
    SavedStore() { Store.Save(Record); }

    DiskFolder Folder;
    std::unique_ptr<Game::Platform::IFiles> Storage = MakeFiles<Files>(Folder);
    NullLog Log;
    Game::Platform::SystemClock Clock;
    Game::FileSavedGame Store{*Storage, Log, Clock, "SavedGame"};
    const SavedData Record = LargeRecord();
};

template <typename Files>
void Save(benchmark::State& state) {
    SavedStore<Files> saved;
    const int derivations = AesEncryption::KeyDerivations();
    for (auto _ : state) {
        if (!saved.Store.TrySave(saved.Record)) state.SkipWithError("save failed");
    }
    if (AesEncryption::KeyDerivations() != derivations) state.SkipWithError("a save derived the key again");
    state.counters["bytes"] = static_cast<double>(saved.Storage->ReadAll(saved.Store.Path())->size());
}

template <typename Files>
void BareSave(benchmark::State& state) {
    DiskFolder folder;
    auto files = MakeFiles<Files>(folder);
    const BareCipher cipher;
    const SavedData record = LargeRecord();
    const std::string path = files->DataPath() + "/SavedGame.quel";
    for (auto _ : state) {
        const nlohmann::json json = record;
        files->WriteAll(path, BareBase64(cipher.Run(true, json.dump())));
    }
}

template <typename Files>
void SameJsonSave(benchmark::State& state) {
    DiskFolder folder;
    auto files = MakeFiles<Files>(folder);
    const BareCipher cipher;
    const SavedData record = LargeRecord();
    const std::string path = files->DataPath() + "/SavedGame.quel";
    for (auto _ : state) files->WriteAll(path, BareBase64(cipher.Run(true, Game::ToJson(record))));
}

template <typename Files>
void SameJsonLoad(benchmark::State& state) {
    DiskFolder folder;
    auto files = MakeFiles<Files>(folder);
    const BareCipher cipher;
    const std::string path = files->DataPath() + "/SavedGame.quel";
    files->WriteAll(path, BareBase64(cipher.Run(true, Game::ToJson(LargeRecord()))));
    for (auto _ : state) {
        std::string plain = cipher.Run(false, BareUnbase64(*files->ReadAll(path)));
        plain.resize(plain.find_last_not_of('\0') + 1);
        SavedData loaded = Game::FromJson<SavedData>(plain);
        if (loaded.Factories.FactoryCollection.size() != 100) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded);
    }
}

template <typename Files>
void Load(benchmark::State& state) {
    SavedStore<Files> saved;
    for (auto _ : state) {
        SavedData loaded = saved.Store.Load();
        if (loaded.Factories.FactoryCollection.size() != 100) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded);
    }
}

template <typename Files>
void BareLoad(benchmark::State& state) {
    DiskFolder folder;
    auto files = MakeFiles<Files>(folder);
    const BareCipher cipher;
    const std::string path = files->DataPath() + "/SavedGame.quel";
    files->WriteAll(path, BareBase64(cipher.Run(true, nlohmann::json(LargeRecord()).dump())));
    for (auto _ : state) {
        std::string plain = cipher.Run(false, BareUnbase64(*files->ReadAll(path)));
        plain.resize(plain.find_last_not_of('\0') + 1);
        SavedData loaded = nlohmann::json::parse(plain).get<SavedData>();
        if (loaded.Factories.FactoryCollection.size() != 100) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded);
    }
}

BENCHMARK(Save<MapFiles>)->Name("Memory/Save");
BENCHMARK(BareSave<MapFiles>)->Name("Memory/BareSave");
BENCHMARK(SameJsonSave<MapFiles>)->Name("Memory/SameJsonSave");
BENCHMARK(Load<MapFiles>)->Name("Memory/Load");
BENCHMARK(BareLoad<MapFiles>)->Name("Memory/BareLoad");
BENCHMARK(SameJsonLoad<MapFiles>)->Name("Memory/SameJsonLoad");
BENCHMARK(Save<Game::Platform::DiskFiles>)->Name("Disk/Save");
BENCHMARK(BareSave<Game::Platform::DiskFiles>)->Name("Disk/BareSave");
BENCHMARK(SameJsonSave<Game::Platform::DiskFiles>)->Name("Disk/SameJsonSave");
BENCHMARK(Load<Game::Platform::DiskFiles>)->Name("Disk/Load");
BENCHMARK(BareLoad<Game::Platform::DiskFiles>)->Name("Disk/BareLoad");
BENCHMARK(SameJsonLoad<Game::Platform::DiskFiles>)->Name("Disk/SameJsonLoad");

}  // namespace

BENCHMARK_MAIN();

// Kills the real game at random moments and checks that nothing it had saved is lost.
//
//   crash_consistency GAME TOOLS CONTENT WORK [KILLS] [SEED]
//
// The game runs headless with the autoplayer and a save every few frames on WORK/data. While
// it runs, the newest save that has completed (the main file, which is only ever replaced
// whole) is watched. After each kill -9 the file the next start loads (chosen as the game
// chooses) must be at least as new as that, belong to the same game, and nothing may have
// been set aside as damaged. The first run also checks that a second game and the save tool
// refuse to work on the folder the game holds, and a start with unusable cipher settings is
// checked to stop at once with one line. Exit 0 when every check holds.
//
//   crash_consistency purchases GAME CONTENT WORK [RUNS] [SEED]
//   crash_consistency offline GAME CONTENT WORK [RUNS] [SEED]
//
// The game in its window (SDL's dummy driver), a script playing the player, kill -9 at random
// moments: half the kills fall anywhere in the run, half a few milliseconds after the file the
// moment is about changed. "purchases": every run buys a gems pack in the TEST STORE; after
// the runs and one more start, every transaction the store charged is credited exactly once
// (in the save's record of transactions, and in the gems), and the store holds none unfinished.
// "offline": a game away for two hours takes its offline reward; at every kill the save holds
// either the reward on offer or the reward paid, never both and never neither, and after the
// runs it was paid exactly once.

#include "persistence/save_codec.h"
#include "persistence/starting_saved_data.h"
#include "persistence/stored_save_choice.h"
#include "platform/clock.h"
#include "platform/disk_files.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    ++failures;
    std::cerr << "FAILED: " << what << '\n';
}

// Starts `args` with its output in `log` and the given extra environment.
pid_t Start(const std::vector<std::string>& args, const std::string& log, const std::vector<std::string>& env = {}) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    ::dup2(out, 2);
    for (const std::string& pair : env) ::putenv(const_cast<char*>(pair.c_str()));
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs to the end; the exit status, and the output in `output`.
int Run(const std::vector<std::string>& args, const std::string& log, std::string& output,
        const std::vector<std::string>& env = {}) {
    const int status = Wait(Start(args, log, env));
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    output = text.str();
    return status;
}

struct Seen {
    std::int64_t DateSaved = 0;
    std::string Guid;
};

// The main save file as it is now, when it holds a save.
std::optional<Seen> LookAtMainFile(Game::Platform::DiskFiles& files, const std::string& main) {
    const auto content = files.ReadAll(main);
    if (!content) return std::nullopt;
    const Game::DecodedSave decoded = Game::DecodeSave(*content);
    if (!decoded.Record) return std::nullopt;
    return Seen{decoded.Record->SystemData.DateSaved, decoded.Record->SystemData.Guid};
}

void CheckBadCipherSettings(const std::string& game, const std::string& work, const std::string& content) {
    const std::string folder = work + "/cipher";
    fs::create_directories(folder + "/data");
    const std::string bad = folder + "/Cipher.json";
    std::ofstream(bad) << R"({"KeyLength": 4294967424})";
    std::string output;
    int status = Run({game, "--headless", "--data-dir", folder + "/data", "--play-seconds", "1"}, folder + "/log",
                     output, {"CHAINWORKS_CONTENT_DIR=" + content, "CHAINWORKS_CIPHER_CONFIG=" + bad});
    Check(status == 1, "a key length of 4294967424 stops the start with exit 1 (got " + std::to_string(status) + ")");
    Check(output.find(bad) != std::string::npos && output.find("KeyLength") != std::string::npos,
          "the line names the file and the field: " + output);
    Check(std::count(output.begin(), output.end(), '\n') == 1, "one line: " + output);
    Check(!fs::exists(folder + "/data/SavedGame.quel"), "no play and no save with unusable cipher settings");

    status = Run({game, "--headless", "--data-dir", folder + "/data", "--play-seconds", "1"}, folder + "/log", output,
                 {"CHAINWORKS_CONTENT_DIR=" + content, "CHAINWORKS_CIPHER_CONFIG=" + folder + "/missing.json"});
    Check(status == 1 && output.find(folder + "/missing.json") != std::string::npos,
          "a cipher settings file named but missing stops the start: " + output);
}

// The kill tests of a scripted session in the game's window.
struct Session {
    std::string game;
    std::string content;
    std::string work;
    std::string data;
    std::mt19937 random;

    std::vector<std::string> Environment() const {
        return {"CHAINWORKS_CONTENT_DIR=" + content, "SDL_VIDEODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                "SDL_AUDIODRIVER=dummy",
                // The leaks of a window library at exit are not what these runs are about.
                "ASAN_OPTIONS=detect_leaks=0"};
    }
    std::vector<std::string> Command(const std::string& script, const std::vector<std::string>& extra) const {
        std::vector<std::string> args{game, "--window", "64x114", "--data-dir", data, "--script", script};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    void WriteScript(const std::string& path, const std::string& text) const { std::ofstream(path) << text; }

    // Plays `script` and kills the game: either at a random moment of the run, or a few
    // milliseconds after `watched` changed. True when the kill came before the game ended.
    bool PlayAndKill(const std::string& script, const std::vector<std::string>& extra, const std::string& watched,
                     int run) {
        const auto before = ReadFile(watched);
        const pid_t pid = Start(Command(script, extra), work + "/game.log", Environment());
        const bool afterChange = run % 2 == 1;
        const auto started = std::chrono::steady_clock::now();
        const auto killAt = started + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1200)(random));
        const auto giveUp = started + std::chrono::seconds(10);
        std::optional<std::chrono::steady_clock::time_point> changedAt;
        const int delayMs = std::uniform_int_distribution<int>(0, 25)(random);
        while (true) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) return false;
            const auto now = std::chrono::steady_clock::now();
            if (afterChange && !changedAt && ReadFile(watched) != before) changedAt = now;
            const bool due = afterChange ? (changedAt && now >= *changedAt + std::chrono::milliseconds(delayMs))
                                         : now >= killAt;
            if (due || now >= giveUp) break;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ::kill(pid, SIGKILL);
        Wait(pid);
        return true;
    }
    int PlayToTheEnd(const std::string& script, const std::vector<std::string>& extra) {
        std::string output;
        return Run(Command(script, extra), work + "/settle.log", output, Environment());
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

std::string Amount(const Game::Data::ScientificNotationData& value) {
    std::ostringstream text;
    text.precision(17);
    text << value.Mantissa << "e" << value.Order;
    return text.str();
}

// The save the next start loads, as the game chooses it.
std::optional<Game::Data::SavedData> NextLoad(Game::Platform::DiskFiles& files, const std::string& data) {
    const Game::StoredSaveChoice choice = Game::ChooseStoredSave(files, data + "/SavedGame.quel");
    Check(choice.Rejected.empty(), "no stored file is damaged");
    if (!choice.Chosen) return std::nullopt;
    return *choice.Chosen->Decoded.Record;
}

// A game past its tutorial, saved at `saved`: what the scripts start from.
void WriteStartingSave(Game::Platform::DiskFiles& files, const std::string& data, Game::DateTime saved) {
    Game::Data::SavedData record = Game::StartingSavedData().GetData();
    record.Tutorial = {false, 0};
    record.SystemData.DateSaved = Game::Platform::ToFileTime(saved);
    record.SystemData.LatestTime = record.SystemData.DateSaved;
    Check(files.WriteAllAtomic(data + "/SavedGame.quel", Game::EncodeSave(record)), "the starting save is written");
}

int KillPurchases(Session& session, int runs) {
    fs::remove_all(session.work);
    fs::create_directories(session.data);
    Game::Platform::DiskFiles files(session.data);
    WriteStartingSave(files, session.data, std::chrono::system_clock::now());
    const std::string buy = session.work + "/buy.txt";
    // The start-up offers are closed, then the first gems pack of the shop is bought.
    session.WriteScript(buy,
                        "wait 3.5\nkey Escape\nwait 0.6\nkey Escape\nwait 0.6\nkey Escape\nwait 0.6\n"
                        "tap @ShopButton\nwait 0.6\ntap @ShopTab.Gems\nwait 0.3\ntap @GemsPage/BuyButton\n"
                        "wait 0.2\ntap @TestStoreConfirmButton\nwait 0.5\nquit\n");
    const std::string settle = session.work + "/settle.txt";
    session.WriteScript(settle, "wait 4\nquit\n");
    const std::string store = session.data + "/TestStore.json";

    const nlohmann::json offers =
        nlohmann::json::parse(Session::ReadFile(session.content + "/Offers/OffersConfig.json"));
    const int amount = offers["GemsOfferCollection"][0]["Amount"].get<int>();

    int killed = 0;
    for (int run = 0; run < runs; ++run) {
        if (session.PlayAndKill(buy, {}, store, run)) ++killed;
        // At every kill: what the save credited was charged, and nothing twice.
        const auto record = NextLoad(files, session.data);
        if (!record) continue;
        std::set<std::string> credited;
        for (const auto& t : record->Purchases.Transactions)
            Check(credited.insert(t.Id).second, "run " + std::to_string(run) + ": " + t.Id + " recorded once");
        Check(record->Currency.Gems == amount * static_cast<int>(credited.size()),
              "run " + std::to_string(run) + ": the gems are those of the recorded transactions (" +
                  std::to_string(record->Currency.Gems) + " for " + std::to_string(credited.size()) + ")");
    }
    // One more start hands over whatever the store still holds.
    session.PlayToTheEnd(settle, {});

    const nlohmann::json ledger = nlohmann::json::parse(Session::ReadFile(store), nullptr, false);
    std::set<std::string> charged;
    int unfinished = 0;
    if (ledger.is_object())
        for (const auto& t : ledger["Transactions"]) {
            charged.insert(t["Id"].get<std::string>());
            if (!t["Finished"].get<bool>()) ++unfinished;
        }
    const auto record = NextLoad(files, session.data);
    Check(record.has_value(), "a save is left");
    std::multiset<std::string> credited;
    if (record)
        for (const auto& t : record->Purchases.Transactions) credited.insert(t.Id);
    Check(std::set<std::string>(credited.begin(), credited.end()) == charged && credited.size() == charged.size(),
          "every charged transaction is credited exactly once (" + std::to_string(charged.size()) + " charged, " +
              std::to_string(credited.size()) + " credited)");
    if (record)
        Check(record->Currency.Gems == amount * static_cast<int>(charged.size()),
              "the gems are " + std::to_string(amount) + " a purchase: " + std::to_string(record->Currency.Gems));
    Check(unfinished == 0, "the store holds nothing unfinished (" + std::to_string(unfinished) + ")");
    Check(charged.size() >= static_cast<std::size_t>(runs / 4), "purchases were made between the kills: " +
                                                                    std::to_string(charged.size()));
    if (failures == 0)
        std::cout << "purchases: " << runs << " runs, " << killed << " killed before the end, " << charged.size()
                  << " charged, each credited once\n";
    return failures == 0 ? 0 : 1;
}

int KillOffline(Session& session, int runs) {
    fs::remove_all(session.work);
    // Every start reads the same clock, two hours after the save: the only time away is those
    // two hours, however many starts there are.
    const std::string clock = "2026-03-10T17:00:00Z";
    const Game::DateTime now = Game::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 10)) +
                               std::chrono::hours(17);
    const std::string take = session.work + "/take.txt";
    fs::create_directories(session.work);
    session.WriteScript(take, "wait 3.5\ntap @OfflineTakeButton\nwait 0.5\nquit\n");
    // The game closed while the window is shown, as a player who switched it off.
    const std::string leave = session.work + "/leave.txt";
    session.WriteScript(leave, "wait 3.6\nquit\n");

    // The reward once, taken without a kill, on a copy of the same game.
    const std::string data = session.data;
    session.data = session.work + "/reference";
    fs::create_directories(session.data);
    Game::Platform::DiskFiles reference(session.data);
    WriteStartingSave(reference, session.data, now - std::chrono::hours(2));
    const auto before = NextLoad(reference, session.data);
    session.PlayToTheEnd(take, {"--clock", clock});
    const auto paid = NextLoad(reference, session.data);
    Check(before && paid && before->OfflineEarnings.Seconds == 0 && paid->OfflineEarnings.Seconds == 0 &&
              paid->Currency.Coins != before->Currency.Coins,
          "the reference run takes the reward");
    if (!before || !paid) return 1;
    const std::string unpaidCoins = Amount(before->Currency.Coins);
    const std::string paidCoins = Amount(paid->Currency.Coins);

    session.data = data;
    fs::create_directories(session.data);
    Game::Platform::DiskFiles files(session.data);
    WriteStartingSave(files, session.data, now - std::chrono::hours(2));
    const std::int64_t startSaved = Game::Platform::ToFileTime(now - std::chrono::hours(2));
    const std::string save = session.data + "/SavedGame.quel";
    int offered = 0;
    for (int run = 0; run < runs; ++run) {
        // The first third of the runs close the game with the window shown (or are killed on
        // the way); the others take the reward (or are killed around it).
        session.PlayAndKill(run < runs / 3 ? leave : take, {"--clock", clock}, save, run);
        const auto record = NextLoad(files, session.data);
        if (!record) continue;
        const std::string coins = Amount(record->Currency.Coins);
        const bool waiting = coins == unpaidCoins;
        if (waiting && record->OfflineEarnings.Seconds > 0) ++offered;
        Check((waiting && (record->OfflineEarnings.Seconds == 7200 || record->OfflineEarnings.Seconds == 0)) ||
                  (coins == paidCoins && record->OfflineEarnings.Seconds == 0),
              "run " + std::to_string(run) + ": the save holds the reward on offer or paid, once (coins " + coins +
                  ", on offer " + std::to_string(record->OfflineEarnings.Seconds) + " s)");
        // A save written since the start (its moment moved on) that has not paid keeps the offer.
        Check(!(waiting && record->SystemData.DateSaved != startSaved) || record->OfflineEarnings.Seconds == 7200,
              "run " + std::to_string(run) + ": a save after the start neither paid nor kept the offer");
    }
    session.PlayToTheEnd(take, {"--clock", clock});
    const auto last = NextLoad(files, session.data);
    Check(last && Amount(last->Currency.Coins) == paidCoins && last->OfflineEarnings.Seconds == 0,
          "after the kills the reward was paid exactly once (" +
              (last ? Amount(last->Currency.Coins) : std::string("no save")) + " against " + paidCoins +
              ")");
    if (failures == 0)
        std::cout << "offline: " << runs << " runs, the reward kept on offer in " << offered
                  << " saves, paid once\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && (std::string(argv[1]) == "purchases" || std::string(argv[1]) == "offline")) {
        const std::string mode = argv[1];
        const int runs = argc > 5 ? std::atoi(argv[5]) : 50;
        const unsigned seed = argc > 6 ? static_cast<unsigned>(std::strtoul(argv[6], nullptr, 10))
                                       : static_cast<unsigned>(std::random_device{}());
        std::cout << mode << ": " << runs << " runs, seed " << seed << '\n';
        Session session{argv[2], argv[3], argv[4], std::string(argv[4]) + "/data", std::mt19937(seed)};
        const int status = mode == "purchases" ? KillPurchases(session, runs) : KillOffline(session, runs);
        if (status == 0) fs::remove_all(session.work);
        return status;
    }
    if (argc < 5) {
        std::cerr << "usage: crash_consistency GAME TOOLS CONTENT WORK [KILLS] [SEED]\n";
        return 2;
    }
    const std::string game = argv[1];
    const std::string tools = argv[2];
    const std::string content = argv[3];
    const std::string work = argv[4];
    const int kills = argc > 5 ? std::atoi(argv[5]) : 12;
    const unsigned seed = argc > 6 ? static_cast<unsigned>(std::strtoul(argv[6], nullptr, 10))
                                   : static_cast<unsigned>(std::random_device{}());
    std::cout << "crash consistency: " << kills << " kills, seed " << seed << '\n';
    std::mt19937 random(seed);

    fs::remove_all(work);
    const std::string data = work + "/data";
    fs::create_directories(data);
    CheckBadCipherSettings(game, work, content);

    Game::Platform::DiskFiles files(data);
    const std::string main = data + "/SavedGame.quel";
    const std::vector<std::string> env{"CHAINWORKS_CONTENT_DIR=" + content};
    Seen newest;
    std::uniform_int_distribution<int> killAfterMs(300, 3000);
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t pid = Start({game, "--headless", "--autoplay", "--data-dir", data, "--autosave", "0.05"},
                                work + "/game.log", env);
        const auto startedAt = std::chrono::steady_clock::now();
        const auto killAt = startedAt + std::chrono::milliseconds(killAfterMs(random));
        // Until one save has completed, a run is not killed before it writes one (or gives up
        // after half a minute): on a loaded machine the splash and the sanitizers' start can
        // outlast every random moment, and the kills would then test nothing.
        const bool awaitFirstSave = newest.DateSaved == 0;
        const auto giveUp = startedAt + std::chrono::seconds(30);
        bool checkedTheLock = kill != 0;
        while (std::chrono::steady_clock::now() < killAt ||
               (awaitFirstSave && newest.DateSaved == 0 && std::chrono::steady_clock::now() < giveUp)) {
            if (const auto seen = LookAtMainFile(files, main)) {
                if (newest.Guid.empty()) newest.Guid = seen->Guid;
                Check(seen->Guid == newest.Guid, "the game kept its identity across the kills");
                if (seen->DateSaved > newest.DateSaved) newest.DateSaved = seen->DateSaved;
                if (!checkedTheLock) {
                    checkedTheLock = true;
                    std::string output;
                    const int second = Run({game, "--headless", "--data-dir", data, "--play-seconds", "1"},
                                           work + "/second.log", output, env);
                    Check(second == 1 && output.find("another game is running on " + data) != std::string::npos,
                          "a second game on the folder refuses to start: " + output);
                    const int import = Run({tools, "save", "--data-dir", data, "import", "AAAA"}, work + "/tool.log",
                                           output);
                    Check(import == 1 && output.find("another game is running on " + data) != std::string::npos,
                          "save import refuses while the game runs: " + output);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(pid, SIGKILL);
        Wait(pid);

        try {
            const Game::StoredSaveChoice choice = Game::ChooseStoredSave(files, main);
            if (newest.DateSaved == 0) continue;  // killed before the first save completed
            Check(choice.Chosen.has_value(), "kill " + std::to_string(kill) + ": a save is left to load");
            if (!choice.Chosen) continue;
            const auto& record = *choice.Chosen->Decoded.Record;
            Check(record.SystemData.DateSaved >= newest.DateSaved,
                  "kill " + std::to_string(kill) + ": the next start loads a save at least as new as the last one "
                  "completed (" + std::to_string(record.SystemData.DateSaved) + " < " +
                      std::to_string(newest.DateSaved) + ", from " + choice.Chosen->Path + ")");
            Check(record.SystemData.Guid == newest.Guid, "kill " + std::to_string(kill) + ": the same game loads");
            Check(choice.Rejected.empty(), "kill " + std::to_string(kill) + ": no stored file is damaged");
        } catch (const std::exception& error) {
            Check(false, std::string("kill ") + std::to_string(kill) + ": " + error.what());
        }
    }
    for (const auto& entry : fs::directory_iterator(data))
        Check(entry.path().filename().string().find(".corrupt-") == std::string::npos,
              "nothing was set aside as damaged: " + entry.path().string());
    Check(newest.DateSaved != 0, "the game completed saves between the kills");

    // The game still starts and quits cleanly on what the kills left.
    std::string output;
    // Long enough to pass the splash and reach the game scene.
    const int status = Run({game, "--headless", "--autoplay", "--data-dir", data, "--play-seconds", "4"},
                           work + "/last.log", output, env);
    Check(status == 0 && output.find("Saved.") != std::string::npos, "a last start plays and saves: " + output);
    if (const auto seen = LookAtMainFile(files, main)) Check(seen->Guid == newest.Guid, "the last start kept the game");

    if (failures == 0) std::cout << "crash consistency: every check held\n";
    return failures == 0 ? 0 : 1;
}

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

#include "persistence/save_codec.h"
#include "persistence/stored_save_choice.h"
#include "platform/disk_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

}  // namespace

int main(int argc, char** argv) {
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
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random));
        bool checkedTheLock = kill != 0;
        while (std::chrono::steady_clock::now() < killAt) {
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

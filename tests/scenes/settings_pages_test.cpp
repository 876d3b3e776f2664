// The statistics and saves pages of the settings, played through the screens.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/game_info.h"
#include "app/game_scene.h"
#include "engine/widgets/text.h"
#include "persistence/save_codec.h"
#include "persistence/save_commands.h"
#include "platform/clipboard.h"
#include "scenes/screens_world.h"
#include "support/number_notation_guard.h"

namespace Game::Testing {
namespace {

// A clipboard kept in memory with two modes. While later is false the callback calls go to the
// interface's own versions; once a test sets it, they queue in waiting and nothing is written,
// read or answered until Answer() runs.
class MemoryClipboard final : public Platform::IClipboard {
public:
    bool SetText(const std::string& value) override {
        text = value;
        return true;
    }
    std::optional<std::string> GetText() override { return text; }
    // Answering later, as a browser's clipboard does: the answers wait for Answer().
    void SetTextThen(const std::string& value, std::function<void(bool)> done) override {
        if (!later) return Platform::IClipboard::SetTextThen(value, std::move(done));
        // The write is put off together with its answer, so text keeps its old value until
        // Answer(). The value is captured by copy because the caller's string may be gone by then.
        waiting.push_back([this, value, done = std::move(done)] { done(SetText(value)); });
    }
    void GetTextThen(std::function<void(std::optional<std::string>)> done) override {
        if (!later) return Platform::IClipboard::GetTextThen(std::move(done));
        // The text is read when the answer runs, not when it was asked for, so a write queued
        // earlier is seen by this read.
        waiting.push_back([this, done = std::move(done)] { done(GetText()); });
    }
    void Answer() {
        // The queue is emptied before the callbacks run. A callback that asks the clipboard again
        // then adds to the new queue instead of growing the vector being looped over, and its
        // request waits for the next Answer().
        auto answers = std::exchange(waiting, {});
        for (auto& answer : answers) answer();
    }
    // No value stands for an empty clipboard, which differs from holding an empty string.
    std::optional<std::string> text;
    bool later = false;
    std::vector<std::function<void()>> waiting;
};

class SettingsPagesTest : public ::testing::Test {
protected:
    // The clipboard goes into the services before Load(), which hands them to the application it
    // builds. The tutorial is then marked as passed and saved, and the scene is loaded again so
    // that it starts from that save.
    SettingsPagesTest() {
        world.services.clipboard = &clipboard;
        world.Load();
        Info().StateTutorial().OnPassed();
        Info().SaveData();
        world.app->LoadScene(GameScene::SceneNumber);
        // LoadScene only requests the scene; this puts it in place, so the frames that follow run
        // in the new one.
        world.app->ApplyPending();
        world.Settle();
        CloseEverything();
    }

    void CloseEverything() {
        engine::GameObject& windows = *world.Screens().windows;
        // Closing one window may bring up the next, so the layer is searched afresh after each
        // tap. Eight rounds bound the loop if a window will not close.
        for (int round = 0; round < 8; ++round) {
            engine::GameObject* close = nullptr;
            // Counts down from the last child, which is the topmost. Testing i before lowering it
            // ends the loop at index 0 without the unsigned index wrapping round.
            for (std::size_t i = windows.ChildCount(); i-- > 0 && close == nullptr;)
                if (windows.Child(i).ActiveSelf()) close = world.Find("CloseButton", &windows.Child(i));
            if (close == nullptr) break;
            world.Tap(*close);
        }
    }
    // Looks the object up on every call, since a reference from before a scene load would point
    // into the old scene. A missing name throws, so the failure tells which one it was.
    engine::GameObject& Named(const std::string& name) {
        engine::GameObject* object = world.Find(name);
        if (object == nullptr) throw std::logic_error("no object " + name);
        return *object;
    }
    // The search starts at the window because names such as Value and Status are not unique to one
    // part of the scene.
    std::string TextOf(const std::string& name, const std::string& window) {
        return world.Find(name, &Named(window))->GetComponent<engine::Text>()->PlainText();
    }
    std::string ValueOf(const std::string& row) { return TextOf("Value", row); }
    bool IsOpen(const std::string& window) { return Named(window).ActiveInHierarchy(); }
    GameInfo& Info() { return world.Scene().Info(); }
    void OpenSettingsPage(const std::string& button, const std::string& window) {
        world.Tap(Named("SettingsButton"));
        world.Tap(Named(button));
        ASSERT_TRUE(IsOpen(window));
    }
    // What `chainworks-tools save export` prints for this data folder.
    std::string ToolExport() {
        // The command gets the fake's files and not the running scene. Matching the page's code
        // therefore also needs the save file to be as recent as that code.
        std::ostringstream out, err;
        SaveCommands::Context context{world.fake.files, world.fake.log, world.fake.clock, out, err};
        EXPECT_EQ(SaveCommands::Export(context), 0) << err.str();
        std::string code = out.str();
        // The printed code ends its line with a newline that the clipboard's copy does not have.
        if (!code.empty() && code.back() == '\n') code.pop_back();
        return code;
    }

    NumberNotationGuard guard;
    // Declared before world, so it is destroyed after it: the application's services hold a
    // pointer to this clipboard.
    MemoryClipboard clipboard;
    ScreensWorld world;
};

TEST_F(SettingsPagesTest, TheStatisticsPageShowsTheFiguresAndTheyComeBackFromTheSave) {
    // Taken as a starting point, so the test does not depend on what the run had earned before.
    const ScientificNotation before = Info().Statistics().CoinsEarnedThisRun();
    Info().Currency().Coins().Add(ScientificNotation(2.5, 6));
    ASSERT_TRUE(Info().Currency().Coins().TrySpend(ScientificNotation(1.0, 6)));
    const int builtBefore = Info().Statistics().FactoriesBuilt();
    Info().Factories().GetItem(2)->Upgrade(1);
    world.Frames(150);  // two and a half seconds of play

    OpenSettingsPage("SettingsStatisticsButton", "StatisticsWindow");
    // Adding 2.5 million and spending 1 million must still count as 2.5 million earned.
    const ScientificNotation earned = before + ScientificNotation(2.5, 6);
    EXPECT_EQ(ValueOf("CoinsThisRun"), earned.ToString()) << "spending does not lower what was earned";
    EXPECT_EQ(ValueOf("CoinsInAll"), earned.ToString());
    EXPECT_EQ(ValueOf("FactoriesBuilt"), std::to_string(builtBefore + 1));
    EXPECT_EQ(ValueOf("PrestigeResets"), "0");
    EXPECT_EQ(ValueOf("BestIncome"), earned.ToString() + "/min");
    const double played = Info().Statistics().SecondsPlayed();
    // The 150 frames at 1/60 s give 2.5 s and the taps add more, so a lower bound is checked and
    // not an exact time.
    EXPECT_GT(played, 2.0);

    Info().SaveData();
    world.Restart();
    EXPECT_EQ(Info().Statistics().CoinsEarnedInAll().ToString(), earned.ToString());
    EXPECT_EQ(Info().Statistics().FactoriesBuilt(), builtBefore + 1);
    // Not an equality: the clock ran on between the reading and the save, and again while the
    // restarted scene settled.
    EXPECT_GE(Info().Statistics().SecondsPlayed(), played);
}

TEST_F(SettingsPagesTest, ExportCopiesTheToolsCodeAndImportReplacesTheGameOnlyAfterAConfirmation) {
    Info().Currency().Coins().Add(ScientificNotation(1000.0));
    const std::string coinsThen = Info().Currency().Coins().Value().ToString();
    OpenSettingsPage("SettingsSavesButton", "SavesWindow");
    world.Tap(Named("SavesExportButton"));
    ASSERT_TRUE(clipboard.text.has_value());
    EXPECT_EQ(*clipboard.text, ToolExport()) << "the page copies the code the tool prints";
    const std::string code = *clipboard.text;

    // The game moves on; then the older code is pasted back.
    Info().Currency().Coins().Add(ScientificNotation(4.0, 6));
    const std::string coinsNow = Info().Currency().Coins().Value().ToString();
    // Blanks and a line break around the code stand for a careless copy; the import has to accept
    // it all the same.
    clipboard.text = "  " + code + "\n";
    world.Tap(Named("SavesImportButton"));
    ASSERT_TRUE(Named("SavesConfirm").ActiveInHierarchy());
    const std::string question = TextOf("Question", "SavesConfirm");
    EXPECT_NE(question.find(coinsNow), std::string::npos) << "it names the game being replaced: " << question;
    EXPECT_NE(question.find(coinsThen), std::string::npos) << question;

    world.Tap(Named("SavesCancelImportButton"));
    EXPECT_FALSE(Named("SavesConfirm").ActiveInHierarchy());
    EXPECT_EQ(Info().Currency().Coins().Value().ToString(), coinsNow) << "cancelled: nothing replaced";

    // Cancelling left the clipboard as it was, so the same code can be offered again.
    world.Tap(Named("SavesImportButton"));
    world.Tap(Named("SavesConfirmImportButton"));
    world.Settle();
    EXPECT_EQ(Info().Currency().Coins().Value().ToString(), coinsThen) << "the game starts again from the code";
    // The save it replaced stays beside it, as the tool's import keeps it.
    const auto backup = world.fake.files.ReadAll(world.fake.files.DataPath() + "/SavedGame.quel.bak");
    ASSERT_TRUE(backup.has_value());
    const DecodedSave replaced = DecodeSave(*backup);
    ASSERT_TRUE(replaced.Record.has_value());
    // The test never saves after adding the 4 million, so finding coinsNow here means the running
    // game was written out before it was replaced.
    EXPECT_EQ(replaced.Record->Currency.Coins.ToScn().ToString(), coinsNow);
}

TEST_F(SettingsPagesTest, APastedTextThatIsNoSaveReplacesNothing) {
    OpenSettingsPage("SettingsSavesButton", "SavesWindow");
    const std::string coins = Info().Currency().Coins().Value().ToString();
    clipboard.text = "hello, this is not a save";
    world.Tap(Named("SavesImportButton"));
    EXPECT_FALSE(Named("SavesConfirm").ActiveInHierarchy());
    EXPECT_EQ(TextOf("Status", "SavesWindow"), "The clipboard holds no save code.");
    // The second case is a clipboard with nothing on it, as opposed to one with the wrong text.
    clipboard.text.reset();
    world.Tap(Named("SavesImportButton"));
    EXPECT_FALSE(Named("SavesConfirm").ActiveInHierarchy());
    EXPECT_EQ(Info().Currency().Coins().Value().ToString(), coins);
}

TEST_F(SettingsPagesTest, AClipboardThatAnswersLaterIsHeardWhenItAnswersAndNotAfterThePageIsGone) {
    clipboard.later = true;
    OpenSettingsPage("SettingsSavesButton", "SavesWindow");
    const std::string explanation = TextOf("Status", "SavesWindow");
    world.Tap(Named("SavesExportButton"));
    EXPECT_EQ(TextOf("Status", "SavesWindow"), explanation) << "nothing is said before the clipboard answers";
    // The callbacks run inside this call, so the new status is checked without playing another
    // frame.
    clipboard.Answer();
    EXPECT_EQ(TextOf("Status", "SavesWindow"), "The save code is on the clipboard.");
    ASSERT_TRUE(clipboard.text.has_value());
    EXPECT_EQ(*clipboard.text, ToolExport());

    world.Tap(Named("SavesImportButton"));
    EXPECT_FALSE(Named("SavesConfirm").ActiveInHierarchy());
    clipboard.Answer();
    EXPECT_TRUE(Named("SavesConfirm").ActiveInHierarchy()) << "the pasted code is asked about once it arrives";
    world.Tap(Named("SavesCancelImportButton"));

    // The scene is built again (a prestige reset) while the clipboard still has to answer.
    world.Tap(Named("SavesImportButton"));
    // Both requests now wait, the read ahead of the write, and both callbacks come from the page
    // about to be destroyed.
    world.Tap(Named("SavesExportButton"));
    world.app->LoadScene(GameScene::SceneNumber);
    world.app->ApplyPending();
    world.Settle();
    // The old page's callbacks run after its scene is gone. They must not touch that page, nor
    // open the question on the page that took its place.
    clipboard.Answer();
    EXPECT_FALSE(Named("SavesConfirm").ActiveInHierarchy()) << "the new scene's page asked nothing";
}

}  // namespace
}  // namespace Game::Testing

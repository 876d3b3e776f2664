/*
 * Runs the reminder component inside a real application over fake services and compares what a
 * recording notification service was told. The fixture fills the fake assets with two translation
 * tables and a reminders file, and Start puts the two components on their objects. The tests then
 * pause, quit, change the language or move the clock, and read back the recorded calls, delays and
 * texts. Changes to the assets or the service list have to come before Start, which hands the
 * services to the application.
 */
#include "notifications/notification.h"
#include "notifications/reminder_moment.h"
#include "notifications/reminders_content.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/application.h"
#include "localization/language.h"
#include "localization/live/localization.h"
#include "support/fake_notification_service.h"
#include "support/fake_services.h"

namespace {

using namespace std::chrono_literals;
using QuelLibrary::LocalizationSpace::Localization;
using QuelLibrary::Notification::Notification;

// The delays come to 2, 8 and 24 hours, the numbers the tests compare with. The second entry
// leaves out Days and Minutes and carries an "At" moment, so its 8 hours count only while that
// moment is unknown or already past.
constexpr const char* kReminders = R"({"Reminders": [
    {"KeyLocTitle": "T.SOLD", "KeyLocText": "X.SOLD", "TimeNotification": {"Days": 0, "Hours": 2, "Minutes": 0}},
    {"KeyLocTitle": "T.BONUS", "KeyLocText": "X.BONUS", "TimeNotification": {"Hours": 8}, "At": "DailyBonus"},
    {"KeyLocTitle": "T.MISS", "KeyLocText": "X.MISS", "TimeNotification": {"Days": 1, "Hours": 0, "Minutes": 0}}]})";

// A run with the translation table and the reminders on their persistent objects, as the
// splash scene makes them, over a notification service that records what it is told.
class NotificationTest : public testing::Test {
protected:
    // Each key used in kReminders has a value in both languages, so a text in the wrong language
    // shows up as a mismatch and not as a missing key.
    NotificationTest() {
        fakes.assets.Texts["Localization/English.json"] = R"({"Data":[
            {"Key":"T.SOLD","Value":"Sold out"},{"Key":"X.SOLD","Value":"Merchants sold it all"},
            {"Key":"T.BONUS","Value":"Bonus"},{"Key":"X.BONUS","Value":"Your bonus is ready"},
            {"Key":"T.MISS","Value":"Miss you"},{"Key":"X.MISS","Value":"Come back"}]})";
        fakes.assets.Texts["Localization/Russian.json"] = R"({"Data":[
            {"Key":"T.SOLD","Value":"Распродано"},{"Key":"X.SOLD","Value":"Торговцы всё продали"},
            {"Key":"T.BONUS","Value":"Бонус"},{"Key":"X.BONUS","Value":"Бонус ждёт"},
            {"Key":"T.MISS","Value":"Скучаем"},{"Key":"X.MISS","Value":"Возвращайтесь"}]})";
        fakes.assets.Texts["Scenes/Reminders.json"] = kReminders;
        services.notifications = &notifications;
    }

    // The translation table goes in before the reminders because their titles and texts are looked
    // up in it when they are scheduled.
    Notification& Start() {
        app.emplace(services);
        app->CreateObject("Localization").AddComponent<Localization>();
        return *app->CreateObject("Notification").AddComponent<Notification>();
    }

    // Measures from the clock's present time, not from the time of scheduling. A 2 hour reminder
    // left alone while the clock moves 5 minutes reads 1h55m, so a full 2h proves that it was
    // scheduled again.
    std::vector<Game::TimeSpan> Delays() const {
        std::vector<Game::TimeSpan> delays;
        for (const auto& pending : notifications.Scheduled) delays.push_back(pending.Notification.FireTime - fakes.clock.Now());
        return delays;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& pending : notifications.Scheduled)
            texts.push_back(pending.Notification.Title + ": " + pending.Notification.Text);
        return texts;
    }
    const std::vector<std::string> kRebuild = {"cancel all", "channel generalNotifications"};
    // Spells out one complete rebuild of the three reminders. Rebuild(41) is cancel all, the
    // channel, send 41, send 42, send 43 and commit: six calls. Ids keep counting from one rebuild
    // to the next, so the following ones start at 44 and 47.
    std::vector<std::string> Rebuild(int firstId) const {
        std::vector<std::string> calls = kRebuild;
        for (int id = firstId; id < firstId + 3; ++id) calls.push_back("send " + std::to_string(id));
        calls.push_back("commit");
        return calls;
    }

    Game::Testing::FakeServices fakes;
    Game::Testing::FakeNotificationService notifications;
    Game::Platform::Services services = fakes.Services();
    // Empty until Start, so a test can still change the fakes. Declared last and so destroyed
    // first, while the services it was given still exist.
    std::optional<engine::Application> app;
};

TEST_F(NotificationTest, StartUpSchedulesEveryReminderInOrderOnTheGeneralChannel) {
    Start();
    EXPECT_EQ(notifications.Calls, Rebuild(41));
    ASSERT_EQ(notifications.Channels.size(), 1u);
    const auto& channel = notifications.Channels.front();
    EXPECT_EQ(channel.Id, "generalNotifications");
    EXPECT_EQ(channel.Name, "General Channel");
    EXPECT_EQ(channel.Description, "Generic notifications");
    EXPECT_EQ(channel.Importance, 4);

    EXPECT_EQ(Delays(), (std::vector<Game::TimeSpan>{2h, 8h, 24h}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Sold out: Merchants sold it all", "Bonus: Your bonus is ready",
                                                 "Miss you: Come back"}));
    for (const auto& pending : notifications.Scheduled) EXPECT_EQ(pending.Notification.ChannelId, "generalNotifications");
}

TEST_F(NotificationTest, GoingToTheBackgroundTwiceLeavesOneSetCountedFromTheSecondTime) {
    Start();
    app->Pause(true);
    app->Pause(false);
    // Without a second rebuild the five minutes would show in the delays as 1h55m, 7h55m and
    // 23h55m.
    fakes.clock.Advance(5min);
    app->Pause(true);

    // Three rebuilds are expected: one from the start and one from each pause. Pause(false) adds
    // no call.
    std::vector<std::string> expected = Rebuild(41);
    for (const auto& call : Rebuild(44)) expected.push_back(call);
    for (const auto& call : Rebuild(47)) expected.push_back(call);
    EXPECT_EQ(notifications.Calls, expected) << "resuming schedules nothing; every rebuild cancels first";
    ASSERT_EQ(notifications.Scheduled.size(), 3u);
    EXPECT_EQ(notifications.Scheduled.front().Id, 47);
    EXPECT_EQ(Delays(), (std::vector<Game::TimeSpan>{2h, 8h, 24h}));
}

TEST_F(NotificationTest, ALanguageChangeReschedulesInTheNewLanguage) {
    Start();
    // Drops the calls of the start so that only the language change is compared. The ids are not
    // reset, hence 44.
    notifications.Calls.clear();
    Localization::Instance()->SetLanguage(QuelLibrary::LocalizationSpace::LanguageRussian);

    EXPECT_EQ(notifications.Calls, Rebuild(44));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Распродано: Торговцы всё продали", "Бонус: Бонус ждёт",
                                                 "Скучаем: Возвращайтесь"}));
}

TEST_F(NotificationTest, AReminderThatArrivesWhileTheGameRunsIsRemovedAtOnce) {
    Start();
    // 42 is the second of the ids 41 to 43 sent at the start. Its removal is a cancel followed by
    // a commit, and the other two stay scheduled.
    notifications.Arrive(42);
    EXPECT_EQ(notifications.Calls.back(), "commit");
    EXPECT_EQ(notifications.Calls.end()[-2], "cancel 42");
    EXPECT_EQ(notifications.Scheduled.size(), 2u);

    app->Frame(0.016f);
    EXPECT_EQ(notifications.Polls, 1) << "the service is given each frame to report arrivals";
}

TEST_F(NotificationTest, ClosingTheGameCountsAsLeavingIt) {
    Start();
    // If quitting did not rebuild, the delays would read -1h, 5h and 21h.
    fakes.clock.Advance(3h);
    app->Quit();
    // Six calls make one rebuild, so this compares the last rebuild only.
    EXPECT_EQ(std::vector<std::string>(notifications.Calls.end() - 6, notifications.Calls.end()), Rebuild(44));
    EXPECT_EQ(Delays(), (std::vector<Game::TimeSpan>{2h, 8h, 24h}));
    EXPECT_EQ(Texts().front(), "Sold out: Merchants sold it all") << "the table still answers while quitting";
}

TEST_F(NotificationTest, TheDailyBonusReminderComesWhenTheBonusCanBeClaimed) {
    Start();
    std::optional<Game::DateTime> next = fakes.clock.Now() + 3h;
    auto& bonus = app->CreateObject("DailyBonus");
    // The callback reads `next` by reference, so the test moves the moment by assigning to it.
    // Adding the component rebuilds by itself; later changes are announced through Moved.
    auto* moment = bonus.AddComponent<QuelLibrary::Notification::ReminderMoment>("DailyBonus", [&] { return next; });
    EXPECT_EQ(Delays(), (std::vector<Game::TimeSpan>{2h, 3h, 24h})) << "rebuilt as soon as the moment is known";

    // Claimable already, or not known: the delay counts.
    next = fakes.clock.Now() - 1min;
    moment->Moved();
    EXPECT_EQ(Delays(), (std::vector<Game::TimeSpan>{2h, 8h, 24h}));
    next = std::nullopt;
    moment->Moved();
    EXPECT_EQ(Delays(), (std::vector<Game::TimeSpan>{2h, 8h, 24h}));

    // A moment 30 minutes ahead would show as a 30 minute delay if it were still used after its
    // object is destroyed; the expected 8h shows that it is not.
    next = fakes.clock.Now() + 30min;
    moment->Moved();
    bonus.Destroy();
    app->Frame(0.016f);
    app->Pause(true);
    EXPECT_EQ(Delays(), (std::vector<Game::TimeSpan>{2h, 8h, 24h})) << "forgotten with the scene that knew it";
}

TEST_F(NotificationTest, AHostWithoutANotificationServiceSchedulesNothingAndSaysSo) {
    // Has to come before Start, which passes the services on.
    services.notifications = nullptr;
    Start();
    app->Pause(true);
    EXPECT_TRUE(notifications.Calls.empty());
    // Both the start and the pause ran, yet the line appears once. The count matches whole lines,
    // so the wording must be exact.
    EXPECT_EQ(std::count(fakes.log.Lines.begin(), fakes.log.Lines.end(), "Notification: this host shows no reminders"), 1);
}

TEST_F(NotificationTest, BrokenRemindersStopTheStartNamingTheFile) {
    // The title is filled in and the text is empty. The delay is missing too, but the error names
    // the text field, the first one at fault.
    fakes.assets.Texts["Scenes/Reminders.json"] = R"({"Reminders": [{"KeyLocTitle": "T", "KeyLocText": ""}]})";
    try {
        Start();
        FAIL() << "started";
    } catch (const QuelLibrary::Notification::RemindersContentError& error) {
        EXPECT_STREQ(error.what(), "Scenes/Reminders.json, field Reminders[0].KeyLocText: must be a translation key");
    }
}

}  // namespace

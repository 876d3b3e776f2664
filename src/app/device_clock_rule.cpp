/*
 * Shifts the moments in a saved record when the clock reads earlier than the record last saw.
 * BringToDeviceClock finds the jump, has MoveSavedMoments apply it in place, then stores the new
 * latest time. The chest's and the session's days move as local calendar days and are stored as
 * the start of the day.
 */
#include "app/device_clock_rule.h"

#include <algorithm>

#include "core/device_clock_watch.h"
#include "platform/local_day.h"
#include "rewards/free_daily_chest.h"

namespace Game {

namespace {

void MoveFileTime(std::int64_t& fileTime, TimeSpan jump) {
    // 0 means "not set" and must not turn into a real date.
    if (fileTime == 0) return;
    fileTime = Game::Platform::ToFileTime(Platform::AddSaturating(Game::Platform::FromFileTime(fileTime), jump));
    // A moment moved before the file-time epoch is still set, not "not set".
    if (fileTime <= 0) fileTime = 1;
}

}  // namespace

TimeSpan BringToDeviceClock(Data::SavedData& savedData, const Game::Platform::IClock& clock) {
    const std::int64_t latest =
        savedData.SystemData.LatestTime != 0 ? savedData.SystemData.LatestTime : savedData.SystemData.DateSaved;
    const DateTime now = clock.Now();
    if (latest == 0) {
        savedData.SystemData.LatestTime = Game::Platform::ToFileTime(now);
        return TimeSpan::zero();
    }
    const DateTime latestSeen = Game::Platform::FromFileTime(latest);
    const TimeSpan jump = DeviceClockWatch::JumpBack(latestSeen, now);
    if (jump != TimeSpan::zero()) MoveSavedMoments(savedData, jump, clock);
    // After a jump the mark drops to now, or the next start would find the same jump again.
    // Without one it never falls: if a minute is within the tolerance, 12:00 seen and 11:59 now
    // keeps 12:00.
    savedData.SystemData.LatestTime = Game::Platform::ToFileTime(jump != TimeSpan::zero() ? now : std::max(latestSeen, now));
    return jump;
}

void MoveSavedMoments(Data::SavedData& d, TimeSpan jump, const Game::Platform::IClock& clock) {
    if (jump == TimeSpan::zero()) return;
    MoveFileTime(d.SystemData.DateSaved, jump);
    MoveFileTime(d.DailyBonus.DateNextReceive, jump);
    for (Data::BoosterSavedData& booster : d.Boosters.Boosters) MoveFileTime(booster.EndTime, jump);
    // Either field marks a chest as taken; both are rewritten from one day so that they agree.
    if (d.FreeDailyChest.DateReceived != 0 || d.FreeDailyChest.CalendarDateReceived != 0) {
        const Platform::LocalDay day =
            Platform::MoveLocalDay(clock, FreeDailyChest::SavedLocalDay(d.FreeDailyChest, clock), jump);
        d.FreeDailyChest.CalendarDateReceived = day;
        d.FreeDailyChest.DateReceived = Game::Platform::ToFileTime(Platform::StartOfLocalDay(clock, day));
    }
    if (d.Session.LastDay != 0) {
        const Platform::LocalDay day = Platform::MoveLocalDay(
            clock, Platform::LocalDayOf(clock, Game::Platform::FromFileTime(d.Session.LastDay)), jump);
        d.Session.LastDay = Game::Platform::ToFileTime(Platform::StartOfLocalDay(clock, day));
    }
}

}  // namespace Game

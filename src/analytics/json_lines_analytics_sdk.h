#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "analytics/analytics_sdk.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace Game::Analytics {

// Keeps the events on the device: one JSON object per line, {"event", "parameter", "value",
// "time"} with the time in UTC, in "analytics.jsonl" of the data folder. Lines are appended;
// a write that would take the file past MaxFileBytes first moves it aside as
// "analytics.jsonl.1" (in place of the one before) and starts a new one, so the log never
// grows without bound.
//
// The log never stands between the player and the save: it writes whole lines or none (a
// full disk leaves no half line behind), and while the disk has less than ReservedForSave
// bytes free it writes nothing at all, so the space left goes to the save.
class JsonLinesAnalyticsSdk final : public IAnalyticsSdk {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;
    // Lines that could not be written are kept for the next write, up to this many bytes.
    static constexpr std::size_t MaxPendingBytes = 32 * 1024;
    // Free space below which the log gives way to the save: many times the size of a save.
    static constexpr std::uint64_t ReservedForSave = 8 * 1024 * 1024;

    // `eventsPerWrite` = 1 writes every event at once; a larger batch (a fast simulation) writes
    // after that many events and on Flush. Whatever is pending is written when the log ends.
    JsonLinesAnalyticsSdk(Platform::IFiles& files, const Game::Platform::IClock& clock,
                          std::size_t eventsPerWrite = 1);
    ~JsonLinesAnalyticsSdk() override;
    JsonLinesAnalyticsSdk(const JsonLinesAnalyticsSdk&) = delete;
    JsonLinesAnalyticsSdk& operator=(const JsonLinesAnalyticsSdk&) = delete;

    void LogEvent(const std::string& eventName, const std::string& parameterName, double value) override;
    // Writes the pending lines; false when the file store refused them (they stay pending) or
    // when the disk is too full to spare the space.
    bool Flush();

    std::string Path() const { return _path; }

private:
    void MeasureOnce();
    void DropBacklogIfTooLarge();

    Platform::IFiles* _files;
    const Game::Platform::IClock* _clock;
    std::size_t _eventsPerWrite;
    std::string _path;
    std::optional<std::size_t> _writtenBytes;
    std::string _pending;
    std::size_t _pendingEvents = 0;
};

// The instant as ISO 8601 UTC with milliseconds, e.g. "2026-03-10T12:00:00.000Z".
std::string FormatUtcTime(DateTime time);

}  // namespace Game::Analytics

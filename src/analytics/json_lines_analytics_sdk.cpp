#include "analytics/json_lines_analytics_sdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

namespace Game::Analytics {

std::string FormatUtcTime(DateTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss clock{seconds - days};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(), milliseconds);
}

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(Platform::IFiles& files, const Game::Platform::IClock& clock,
                                             std::size_t eventsPerWrite)
    : _files(&files),
      _clock(&clock),
      _eventsPerWrite(std::max<std::size_t>(eventsPerWrite, 1)),
      _path(files.DataPath() + "/" + FileName) {}

JsonLinesAnalyticsSdk::~JsonLinesAnalyticsSdk() {
    Flush();
}

void JsonLinesAnalyticsSdk::LogEvent(const std::string& eventName, const std::string& parameterName,
                                     double value) {
    nlohmann::ordered_json line;
    line["event"] = eventName;
    line["parameter"] = parameterName;
    line["value"] = value;  // a value that is not a finite number is written as null
    line["time"] = FormatUtcTime(_clock->Now());
    // Names come from the game, but a name that is not valid UTF-8 must not stop the game.
    _pending += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    _pending += '\n';
    ++_pendingEvents;
    if (_pendingEvents >= _eventsPerWrite) Flush();
}

void JsonLinesAnalyticsSdk::DropBacklogIfTooLarge() {
    if (_pending.size() <= MaxPendingBytes) return;
    // The store keeps refusing: analytics is not worth the memory, drop the backlog.
    _pending.clear();
    _pendingEvents = 0;
}

void JsonLinesAnalyticsSdk::MeasureOnce() {
    if (_writtenBytes) return;
    _writtenBytes = _files->ReadAll(_path).value_or(std::string()).size();
}

bool JsonLinesAnalyticsSdk::Flush() {
    if (_pending.empty()) return true;
    if (_files->FreeBytes(_path) < ReservedForSave + _pending.size()) {
        DropBacklogIfTooLarge();
        return false;
    }
    MeasureOnce();
    if (*_writtenBytes > 0 && *_writtenBytes + _pending.size() > MaxFileBytes) {
        const std::string previous = _path + ".1";
        _files->Remove(previous);
        if (_files->Rename(_path, previous)) _writtenBytes = 0;
    }
    // Appended as one piece: the store writes it whole or not at all.
    if (!_files->Append(_path, _pending)) {
        DropBacklogIfTooLarge();
        return false;
    }
    *_writtenBytes += _pending.size();
    _pending.clear();
    _pendingEvents = 0;
    return true;
}

}  // namespace Game::Analytics

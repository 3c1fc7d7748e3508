#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/LogType.h"
#include "platform/Clocks.h"

namespace Diagnostics {

class ReportMasking;

// Who and when a captured log belongs to.
struct LogContainerMeta {
    // The run's local start, "MM/dd/yyyy HH:mm:ss".
    std::string SessionStart;
    std::string DeviceId;
    // Nothing sets it; kept for the file's readers.
    std::string PlayerId;

    static LogContainerMeta Create(const platform::LocalDateTime& now, std::string deviceId);
};

// The lines the game logged during this run, written to one file in the data folder's "Logs" for a
// bug report. Nothing is ever dropped during a run.
class LogContainer {
public:
    static constexpr std::string_view DateFormat = "yyyy_MM_dd_HH_mm_ss";
    static constexpr std::size_t DefaultCapacity = 100000;

    explicit LogContainer(std::size_t capacity = DefaultCapacity);

    void Init(std::filesystem::path directory, LogContainerMeta meta);
    // "[yyyy_MM_dd_HH_mm_ss] [type] text" in UTC, ending in CR LF.
    void AddLog(std::string_view log, engine::LogType type, std::int64_t utcSeconds);

    // {"meta": {"sessionStart": {"dateTime"}, "deviceId", "playerId"}, "m_LogList": [...]}, every
    // line passed through the masking.
    std::string ToJson(bool prettyPrint, const ReportMasking& masking) const;
    // Writes the file (making the folder) and gives its path; none, with error set, when it fails.
    std::optional<std::filesystem::path> SaveFile(bool prettyPrint, const ReportMasking& masking,
                                                  std::error_code& error) const;
    // The start "yyyy_MM_dd_HH_mm_ss", "_" and the device id with only its letters, digits, "_" and
    // "-" kept, so that no id makes a path of its own.
    std::string NameContainer() const;
    const std::filesystem::path& Directory() const { return m_Directory; }
    const LogContainerMeta& Meta() const { return m_Meta; }
    const std::vector<std::string>& Log() const { return m_LogList; }

    // "yyyy_MM_dd_HH_mm_ss" of a UTC moment.
    static std::string FormatUtc(std::int64_t utcSeconds);

private:
    LogContainerMeta m_Meta;
    std::vector<std::string> m_LogList;
    std::filesystem::path m_Directory;
};

}  // namespace Diagnostics

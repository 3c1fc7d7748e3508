/*
 * Collects formatted log lines in memory and writes them, with the run's meta data, as one JSON
 * file. Init supplies the folder and the meta, which the file's name and content both draw on, so
 * it has to come before SaveFile. Lines are kept unmasked; masking is applied to the copy made for
 * each file.
 */
#include "devtools/diagnostics/LogContainer.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devtools/diagnostics/ReportMasking.h"
#include "platform/Files.h"

namespace Diagnostics {

namespace {

constexpr std::string_view LogFileExtension = ".json";

// The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
bool KeptInFileName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
}

}  // namespace

// Month first. NameContainer parses this same layout back, so the two must change together.
LogContainerMeta LogContainerMeta::Create(const platform::LocalDateTime& now, std::string deviceId) {
    return {fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", now.Month, now.Day, now.Year, now.Hour,
                        now.Minute, now.Second),
            std::move(deviceId), std::string()};
}

// Reserves room without adding lines; beyond the capacity the vector simply grows.
LogContainer::LogContainer(std::size_t capacity) {
    m_LogList.reserve(capacity);
}

void LogContainer::Init(std::filesystem::path directory, LogContainerMeta meta) {
    m_Directory = std::move(directory);
    m_Meta = std::move(meta);
}

std::string LogContainer::FormatUtc(std::int64_t utcSeconds) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{utcSeconds}};
    // floor rounds down even before 1970, which keeps the time of day positive: -1 gives
    // 1969_12_31_23_59_59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return fmt::format("{:04}_{:02}_{:02}_{:02}_{:02}_{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

void LogContainer::AddLog(std::string_view log, engine::LogType type, std::int64_t utcSeconds) {
    m_LogList.push_back(fmt::format("[{}] [{}] {}\r\n", FormatUtc(utcSeconds), engine::ToString(type), log));
}

std::string LogContainer::NameContainer() const {
    // The start's text read back: "MM/dd/yyyy HH:mm:ss".
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Anything but six numbers, such as the empty text before Init, falls back to
    // 0001_01_01_00_00_00.
    if (std::sscanf(m_Meta.SessionStart.c_str(), "%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute,
                    &second) != 6) {
        month = day = 1;
        year = 1;
        hour = minute = second = 0;
    }
    std::string name =
        fmt::format("{:04}_{:02}_{:02}_{:02}_{:02}_{:02}_", year, month, day, hour, minute, second);
    for (char c : m_Meta.DeviceId) {
        if (KeptInFileName(c)) {
            name += c;
        }
    }
    return name;
}

std::string LogContainer::ToJson(bool prettyPrint, const ReportMasking& masking) const {
    nlohmann::ordered_json meta = nlohmann::ordered_json::object();
    meta["sessionStart"] = {{"dateTime", m_Meta.SessionStart}};
    meta["deviceId"] = m_Meta.DeviceId;
    meta["playerId"] = m_Meta.PlayerId;
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const std::string& line : m_LogList) {
        // Masked before dump escapes the text, so a secret is compared in its raw form.
        lines.push_back(masking.MaskText(line));
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["meta"] = std::move(meta);
    root["m_LogList"] = std::move(lines);
    // Invalid UTF-8 in a line becomes the replacement character; the default handler would throw
    // and lose the report.
    return root.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::filesystem::path> LogContainer::SaveFile(bool prettyPrint, const ReportMasking& masking,
                                                            std::error_code& error) const {
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    std::filesystem::create_directories(m_Directory, error);
    if (error) {
        return std::nullopt;
    }
    std::filesystem::path path = m_Directory / (NameContainer() + std::string(LogFileExtension));
    // The whole log is written again each time, so a later save in the run replaces the earlier
    // file.
    if (!platform::WriteFileAtomically(path, ToJson(prettyPrint, masking), error)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace Diagnostics

/*
 * Writes crash-report events to a local record file and passes the filter's answer back to the
 * caller. Tags and the filter are kept in the object and apply to the captures that follow. A
 * capture merges the tags, asks the filter, then writes the record whatever the answer was. The
 * test crash goes to the same file.
 */
#include "platform/crash/CrashReports.h"

#include <algorithm>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace {

void SetPair(std::vector<std::pair<std::string, std::string>>& tags, std::string_view key,
             std::string_view value) {
    // Overwriting in place keeps keys unique and leaves the tag at its first position, which is
    // also its place in the written JSON.
    auto found = std::find_if(tags.begin(), tags.end(), [key](const auto& tag) { return tag.first == key; });
    if (found != tags.end()) {
        found->second = std::string(value);
    } else {
        tags.emplace_back(std::string(key), std::string(value));
    }
}

}  // namespace

std::string_view ToString(CrashReportLevel level) {
    switch (level) {
        case CrashReportLevel::Debug:
            return "Debug";
        case CrashReportLevel::Info:
            return "Info";
        case CrashReportLevel::Warning:
            return "Warning";
        case CrashReportLevel::Error:
            return "Error";
        case CrashReportLevel::Fatal:
            return "Fatal";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

CrashReportsStandIn::CrashReportsStandIn(const DataFolder& folder)
    : CrashReportsStandIn(folder.Path() / AnalyticsRecord::FolderName / FileName) {}

CrashReportsStandIn::CrashReportsStandIn(std::filesystem::path file) : m_Record(std::move(file)) {}

void CrashReportsStandIn::SetTag(std::string_view key, std::string_view value) {
    SetPair(m_Tags, key, value);
}

void CrashReportsStandIn::SetBeforeSend(BeforeSend filter) {
    m_BeforeSend = std::move(filter);
}

bool CrashReportsStandIn::Capture(CrashReportEvent event) {
    // Merging into a copy keeps one event's tags out of the next: with scene=Start on the service
    // and scene=Game on the event, this record gets Game and m_Tags still holds Start.
    std::vector<std::pair<std::string, std::string>> tags = m_Tags;
    for (const auto& [key, value] : event.Tags) {
        SetPair(tags, key, value);
    }
    // The filter must see the merged tags, so they go into the event before it is asked. With no
    // filter set, the event counts as sent.
    event.Tags = tags;
    const bool sent = !m_BeforeSend || m_BeforeSend(event);

    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    nlohmann::ordered_json tagsJson = nlohmann::ordered_json::object();
    for (const auto& [key, value] : tags) {
        tagsJson[key] = value;
    }
    fields["tags"] = tagsJson;
    fields["message"] = event.Message;
    fields["level"] = event.Level ? nlohmann::ordered_json(ToString(*event.Level)) : nlohmann::ordered_json();
    fields["exception"] = event.HasException;
    if (!event.Fingerprint.empty()) {
        fields["fingerprint"] = event.Fingerprint;
    }
    nlohmann::ordered_json attachments = nlohmann::ordered_json::array();
    for (const std::filesystem::path& path : event.Attachments) {
        std::error_code error;
        // The error_code overload reports a missing file instead of throwing, so the event is
        // still recorded, with a null size for that attachment.
        const auto size = std::filesystem::file_size(path, error);
        attachments.push_back({{"name", path.filename().string()},
                               {"size", error ? nlohmann::ordered_json() : nlohmann::ordered_json(size)}});
    }
    fields["attachments"] = attachments;
    fields["sent"] = sent;
    m_Record.Write(Service, "CaptureMessage", fields);
    return sent;
}

void CrashReportsStandIn::Perform() {
    engine::Log::Warning("[CrashReports] Test crash recorded; the desktop game goes on");
    m_Record.Write(Service, "TestCrash", nlohmann::ordered_json::object());
}

}  // namespace platform

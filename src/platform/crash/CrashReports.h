#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/analytics/AnalyticsRecord.h"

namespace platform {

enum class CrashReportLevel { Debug, Info, Warning, Error, Fatal };

std::string_view ToString(CrashReportLevel level);

// One event for the crash-report service: a message or an exception, with what its scope adds.
struct CrashReportEvent {
    std::string Message;
    // None: the level was not set.
    std::optional<CrashReportLevel> Level;
    bool HasException = false;
    // Empty: the service groups the event as it likes.
    std::vector<std::string> Fingerprint;
    // The event's own tags; they win over the service's tags of the same key.
    std::vector<std::pair<std::string, std::string>> Tags;
    std::vector<std::filesystem::path> Attachments;
};

// The crash-report service. Tags set on it ride on every later event; the before-send filter
// decides for each event whether it goes.
class ICrashReports {
public:
    // True: the event is sent.
    using BeforeSend = std::function<bool(const CrashReportEvent&)>;

    virtual ~ICrashReports() = default;
    virtual void SetTag(std::string_view key, std::string_view value) = 0;
    virtual void SetBeforeSend(BeforeSend filter) = 0;
    // True when the filter let the event go.
    virtual bool Capture(CrashReportEvent event) = 0;
};

// The native plug-in that crashes the application on purpose, for the crash-report service.
class ITestCrashPerformer {
public:
    virtual ~ITestCrashPerformer() = default;
    virtual void Perform() = 0;
};

// The desktop stand-in of the crash-report service: each event is written as one JSON line to
// "StandIns/crash-reports.jsonl" in the data folder, with its tags, message, level, fingerprint,
// the attachments' names and sizes, and the filter's verdict; nothing is sent.
class CrashReportsStandIn final : public ICrashReports, public ITestCrashPerformer {
public:
    static constexpr std::string_view FileName = "crash-reports.jsonl";
    static constexpr std::string_view Service = "CrashReports";

    explicit CrashReportsStandIn(const DataFolder& folder);
    explicit CrashReportsStandIn(std::filesystem::path file);

    void SetTag(std::string_view key, std::string_view value) override;
    void SetBeforeSend(BeforeSend filter) override;
    bool Capture(CrashReportEvent event) override;
    // Records the test crash instead of crashing the desktop game.
    void Perform() override;

    const std::filesystem::path& File() const { return m_Record.File(); }

private:
    AnalyticsRecord m_Record;
    std::vector<std::pair<std::string, std::string>> m_Tags;
    BeforeSend m_BeforeSend;
};

}  // namespace platform

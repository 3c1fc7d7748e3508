#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devtools/diagnostics/LogContainer.h"
#include "devtools/diagnostics/ReportMasking.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/routine/Routine.h"
#include "frame/game/GameState.h"
#include "platform/Clocks.h"
#include "platform/Files.h"
#include "platform/crash/CrashReports.h"

namespace Diagnostics {

// One bug report.
struct DiagnosticCenterMessage {
    enum class GroupType { None = 0, Uniq = 1 };

    std::string Message;
    // Attach the save files.
    bool IsSendSave = false;
    // Write the captured log to its file and attach it.
    bool IsSendLogAsAttachment = false;
    // Uniq: a fingerprint of its own, so that the service never merges it with another report.
    GroupType Group = GroupType::None;
};

// The bug-report center: from the first scene on it copies every line the game logs on the main
// thread, and sends a report to the crash-report service with the log and the save files attached.
// One for the whole run; the start-up scene's object keeps it and the container hands it out.
class DiagnosticCenterController final : public std::enable_shared_from_this<DiagnosticCenterController> {
public:
    static constexpr std::string_view DirectoryLogsName = "Logs";
    static constexpr std::string_view UserBugReportMessage = "[BugReport] Log sent manually";
    static constexpr std::string_view DebugPanelMessage = "[QA] Log sent manually";
    static constexpr std::string_view DeviceIdTag = "deviceIdCustom";
    static constexpr std::string_view DevelopmentModeTag = "developmentMode";
    static constexpr std::string_view SceneTag = "scene";

    struct Services {
        std::shared_ptr<platform::ICrashReports> CrashReports;
        std::shared_ptr<const platform::ILocalClock> Clock;
        // The data folder's path.
        std::filesystem::path DataFolder;
        std::string DeviceId;
        // Asked at each send: what the container holds by then (none before the installers ran).
        std::function<std::shared_ptr<const ProjectUtils::GameState>()> GameState;
        std::function<std::shared_ptr<const BugReportSecrets>()> Secrets;
        std::function<std::string()> SceneName;
    };

    explicit DiagnosticCenterController(Services services);
    ~DiagnosticCenterController();
    DiagnosticCenterController(const DiagnosticCenterController&) = delete;
    DiagnosticCenterController& operator=(const DiagnosticCenterController&) = delete;

    // Tags the device, starts the capture on the calling (main) thread and starts the log.
    void Start();
    // Stops the capture.
    void UnSubscribe();
    // The log files of earlier runs, removed one a frame: those there when it starts.
    engine::Routine ClearOldLogs();

    // The save files to attach. They are looked up when a report goes, so a save written after the
    // call (a first run's) goes with it.
    void SetSaveFilesPaths(platform::ExistingFiles paths) { m_SaveFilesPaths = std::move(paths); }

    // True when the report went to the service; false, logged, when it could not be made.
    bool SendUserBugReport();
    bool SendFromDebugPanel();
    bool Send(const DiagnosticCenterMessage& message);

    const LogContainer& Container() const { return m_LogContainer; }
    std::filesystem::path LogsDirectory() const;

private:
    void AddLog(engine::LogType type, std::string_view message);
    ReportMasking Masking() const;
    // Masked copies of the save files in the logs folder; false when one cannot be written.
    bool CopySaves(const ReportMasking& masking, std::vector<std::filesystem::path>& attachments) const;

    Services m_Services;
    LogContainer m_LogContainer;
    platform::ExistingFiles m_SaveFilesPaths;
    std::optional<engine::Log::ListenerId> m_Listener;
};

// The start-up scene's object that keeps the center for the whole run: it starts the capture and
// clears the earlier runs' logs.
class DiagnosticCenterBehaviour final : public engine::Behaviour {
public:
    std::shared_ptr<DiagnosticCenterController> m_Controller;

protected:
    void Awake() override;
};

}  // namespace Diagnostics

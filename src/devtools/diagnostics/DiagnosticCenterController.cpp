/*
 * Collects the game's log and sends it, with masked copies of the save files, as a crash-report
 * event. Start prepares the log container and hooks into the engine log; from then on lines flow
 * through AddLog into the container until UnSubscribe or destruction. Both public send methods end
 * in Send, which writes the attachments into the logs folder first and captures the event only if
 * that worked. Most services are optional and have a fallback where they are used.
 */
#include "devtools/diagnostics/DiagnosticCenterController.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/routine/Instruction.h"

namespace Diagnostics {

DiagnosticCenterController::DiagnosticCenterController(Services services)
    : m_Services(std::move(services)), m_LogContainer(LogContainer::DefaultCapacity) {}

DiagnosticCenterController::~DiagnosticCenterController() {
    UnSubscribe();
}

std::filesystem::path DiagnosticCenterController::LogsDirectory() const {
    return m_Services.DataFolder / DirectoryLogsName;
}

void DiagnosticCenterController::Start() {
    if (m_Services.CrashReports) {
        m_Services.CrashReports->SetTag(DeviceIdTag, m_Services.DeviceId);
    }
    m_LogContainer.Init(
        LogsDirectory(),
        LogContainerMeta::Create(m_Services.Clock ? m_Services.Clock->Now() : platform::LocalDateTime{},
                                 m_Services.DeviceId));
    // A second Start sets up the container again but adds no second listener, which would record
    // each line twice.
    if (!m_Listener) {
        // Lines of other threads are not taken: the log has no lock of its own.
        const std::thread::id mainThread = std::this_thread::get_id();
        // The listener must not keep the controller alive, or the destructor that removes it would
        // never run. This needs a controller owned by a shared_ptr; otherwise the weak pointer is
        // empty and every line is dropped.
        std::weak_ptr<DiagnosticCenterController> weak = weak_from_this();
        m_Listener =
            engine::Log::AddListener([weak, mainThread](engine::LogType type, std::string_view message) {
                if (std::this_thread::get_id() != mainThread) {
                    return;
                }
                if (auto self = weak.lock()) {
                    self->AddLog(type, message);
                }
            });
    }
}

void DiagnosticCenterController::UnSubscribe() {
    if (m_Listener) {
        engine::Log::RemoveListener(*m_Listener);
        // Clearing the handle makes a repeated call harmless and lets a later Start subscribe
        // again.
        m_Listener.reset();
    }
}

void DiagnosticCenterController::AddLog(engine::LogType type, std::string_view message) {
    m_LogContainer.AddLog(message, type, m_Services.Clock ? m_Services.Clock->UnixSeconds() : 0);
}

engine::Routine DiagnosticCenterController::ClearOldLogs() {
    const std::filesystem::path directory = LogsDirectory();
    std::error_code error;
    // No folder means nothing to clear; the error code keeps a failed check from throwing.
    if (!std::filesystem::is_directory(directory, error)) {
        co_return;
    }
    std::vector<std::filesystem::path> files;
    // The whole list is made before anything is removed, because changing a folder during its
    // iteration may or may not show up in the iterator.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        files.push_back(it->path());
    }
    // Not a reason to stop: the files found before the error are still removed below.
    if (error) {
        engine::Log::Warning(
            fmt::format("[DiagnosticCenter] The old logs cannot be listed: {}", error.message()));
    }
    for (const std::filesystem::path& file : files) {
        std::error_code removeError;
        // A file that cannot be removed costs a warning and the loop goes on; a subfolder that is
        // not empty stays too.
        std::filesystem::remove(file, removeError);
        if (removeError) {
            engine::Log::Warning(
                fmt::format("[DiagnosticCenter] An old log stays: {}", removeError.message()));
        }
        // One removal per frame spreads the disk work: 30 old files take 30 frames.
        co_yield engine::NextFrame{};
    }
}

ReportMasking DiagnosticCenterController::Masking() const {
    // Asked anew for each report, so secrets that become available later are still masked.
    const auto secrets = m_Services.Secrets ? m_Services.Secrets() : nullptr;
    return secrets ? ReportMasking(secrets->Values) : ReportMasking();
}

bool DiagnosticCenterController::SendUserBugReport() {
    return Send({std::string(UserBugReportMessage), true, true, DiagnosticCenterMessage::GroupType::None});
}

bool DiagnosticCenterController::SendFromDebugPanel() {
    // Differs from the player's report in its message and in Uniq, which gives the report its own
    // fingerprint.
    return Send({std::string(DebugPanelMessage), true, true, DiagnosticCenterMessage::GroupType::Uniq});
}

// Treats the two failures differently: a save that cannot be read is left out and the report still
// goes, but a copy that cannot be written returns false and stops it. Copies made before that stay
// in the folder and in attachments.
bool DiagnosticCenterController::CopySaves(const ReportMasking& masking,
                                           std::vector<std::filesystem::path>& attachments) const {
    for (const std::filesystem::path& save : m_SaveFilesPaths) {
        const std::optional<std::string> text = platform::ReadFile(save);
        if (!text) {
            engine::Log::Warning("[DiagnosticCenter] A save file cannot be read; the report goes without it");
            continue;
        }
        std::error_code error;
        std::filesystem::create_directories(LogsDirectory(), error);
        const std::filesystem::path copy = LogsDirectory() / save.filename();
        // A failure to create the folder is already in error, so the write is not even tried. The
        // save's text passes through the masking before it reaches the disk.
        if (error || !platform::WriteFileAtomically(copy, masking.MaskSave(*text), error)) {
            engine::Log::Error(
                fmt::format("[DiagnosticCenter] The save's copy cannot be written: {}", error.message()));
            return false;
        }
        attachments.push_back(copy);
    }
    return true;
}

bool DiagnosticCenterController::Send(const DiagnosticCenterMessage& message) {
    // Checked before any file is written, so an unknown group leaves nothing behind.
    if (message.Group != DiagnosticCenterMessage::GroupType::None &&
        message.Group != DiagnosticCenterMessage::GroupType::Uniq) {
        throw std::out_of_range("DiagnosticCenterMessage.Group");
    }
    const auto state = m_Services.GameState ? m_Services.GameState() : nullptr;
    const bool developmentMode = state && state->DevelopmentMode;
    // One masking serves both the log and the saves of this report.
    const ReportMasking masking = Masking();

    platform::CrashReportEvent event;
    event.Message = message.Message;
    event.Level = platform::CrashReportLevel::Info;
    if (message.IsSendLogAsAttachment) {
        std::error_code error;
        const auto path = m_LogContainer.SaveFile(true, masking, error);
        if (!path) {
            engine::Log::Error(fmt::format(
                "[DiagnosticCenter] The log file cannot be written, no report goes: {}", error.message()));
            return false;
        }
        event.Attachments.push_back(*path);
    }
    if (message.IsSendSave && !CopySaves(masking, event.Attachments)) {
        engine::Log::Error("[DiagnosticCenter] No report goes without its save files");
        return false;
    }
    if (message.Group == DiagnosticCenterMessage::GroupType::Uniq) {
        // Device id and current time together keep reports of different devices, or of different
        // moments, apart; without a clock the time is that of second 0.
        event.Fingerprint = {m_Services.DeviceId,
                             LogContainer::FormatUtc(m_Services.Clock ? m_Services.Clock->UnixSeconds() : 0)};
    }
    event.Tags.emplace_back(DevelopmentModeTag, developmentMode ? "True" : "False");
    event.Tags.emplace_back(SceneTag, m_Services.SceneName ? m_Services.SceneName() : std::string());
    // Checked last, so by now the attachments have been written even though no report goes.
    if (!m_Services.CrashReports) {
        engine::Log::Error("[DiagnosticCenter] No crash-report service: the report cannot go");
        return false;
    }
    m_Services.CrashReports->Capture(std::move(event));
    return true;
}

void DiagnosticCenterBehaviour::Awake() {
    if (m_Controller) {
        m_Controller->Start();
        // Runs as a routine, so Awake does not wait for the old files to be removed.
        StartRoutine(m_Controller->ClearOldLogs());
    }
}

}  // namespace Diagnostics

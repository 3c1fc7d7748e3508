#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/services/IDiagnostics.h"
#include "di/Deps.h"
#include "engine/routine/Routine.h"
#include "platform/crash/LogsReaderPlugin.h"

namespace Statistics {

class ILogsHandler {
public:
    virtual ~ILogsHandler() = default;
    virtual void OnReadEntry(const std::string& entry) = 0;
    virtual void OnFinish() = 0;
};

// Streams the device log's entries of one analytics service to a handler, through the platform's
// log-reading plug-in; one plug-in for the run.
class LogsReader {
public:
    using Inject = di::Deps<platform::ILogsReaderPlugin>;
    explicit LogsReader(std::shared_ptr<platform::ILogsReaderPlugin> plugin) : m_Plugin(std::move(plugin)) {}

    // Runs on the engine: starts the plug-in with the service's filter, hands over each entry as it
    // comes, checking once a frame, and once the plug-in has finished clears it and tells the
    // handler. A plug-in that never finishes keeps it waiting.
    engine::Routine Read(std::shared_ptr<const IDiagnostics> diagnostics,
                         std::shared_ptr<ILogsHandler> handler);

    void Start(const std::optional<std::string>& filter) { m_Plugin->Start(filter); }
    bool IsFinished() const { return m_Plugin->IsFinished(); }
    bool HasUnreadEntry() const { return m_Plugin->HasUnreadEntry(); }
    bool IsFinishedOrHasUnreadEntry() const { return IsFinished() || HasUnreadEntry(); }
    std::string ReadAndRemoveEntry() { return m_Plugin->ReadAndRemoveEntry(); }
    void Clear() { m_Plugin->Clear(); }

private:
    std::shared_ptr<platform::ILogsReaderPlugin> m_Plugin;
};

}  // namespace Statistics

/*
 * Logs an error for reports that come before OnServicesInitialized sets the flag and ignores later
 * ones.
 */
#include "analytics/standby/GuardReporter.h"

#include <string>

#include "engine/Log.h"

namespace Statistics {

void GuardReporter::LogEvent(const NetworkList&, std::string_view eventName, const IReporter::Parameters*) {
    if (!m_IsInitialized) {
        engine::Log::Error("Sending \"" + std::string(eventName) + "\" Before Services Initialized");
    }
}

void GuardReporter::SetUserProps(const NetworkList&, const UserProps& props) {
    if (m_IsInitialized) {
        return;
    }
    std::string keys;
    for (const auto& [key, value] : props) {
        // The message adds the outer quotes, so the separator closes one key and opens the next.
        keys += (keys.empty() ? "" : "\", \"") + key;
    }
    engine::Log::Error("Set \"" + keys + "\" Before Services Initialized");
}

}  // namespace Statistics

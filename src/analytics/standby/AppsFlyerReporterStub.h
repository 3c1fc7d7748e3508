/*
 * Builds one line of text per event, the name first and then its parameters, and writes it to the
 * engine's log; a flag fixed at construction mutes it.
 */
#pragma once

#include <string>

#include "core/quit/IAppsFlyerReporter.h"
#include "engine/Log.h"

namespace Statistics {

// Writes the attribution network's events to the engine's log unless silent (not bound).
class AppsFlyerReporterStub final : public IAppsFlyerReporter {
public:
    explicit AppsFlyerReporterStub(bool isSilent) : m_IsSilent(isSilent) {}

    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        if (m_IsSilent) {
            return;
        }
        std::string line = "AFLogEvent: " + std::string(eventName);
        // Without parameters the line ends after the name, as in "AFLogEvent: quit_job".
        if (!parameters.empty()) {
            line += " parameters:";
            for (const auto& [key, value] : parameters) {
                line += " (" + key + ", " + value + ")";
            }
        }
        engine::Log::Info(line);
    }

private:
    bool m_IsSilent;
};

}  // namespace Statistics

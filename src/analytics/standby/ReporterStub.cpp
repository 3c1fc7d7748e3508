/*
 * Formats reports as single log lines, with the networks in brackets first and the event or the
 * properties after them.
 */
#include "analytics/standby/ReporterStub.h"

#include <string>

#include "analytics/services/FirebaseUtils.h"
#include "engine/Log.h"

namespace Statistics {

namespace {

std::string Joined(const NetworkList& networks) {
    std::string text;
    for (const std::string& network : networks) {
        text += (text.empty() ? "" : ", ") + network;
    }
    return text;
}

std::string Pairs(const UserProps& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        // Each pair brings its own leading space, so callers add none before the first.
        text += " (" + key + ", " + FirebaseUtils::ConvertToString(value) + ")";
    }
    return text;
}

}  // namespace

void ReporterStub::LogEvent(const NetworkList& networks, std::string_view eventName,
                            const IReporter::Parameters* parameters) {
    std::string line = "[" + Joined(networks) + "] LogEvent: " + std::string(eventName);
    // A null pointer and an empty map are treated alike: the line ends after the event name.
    if (parameters && !parameters->empty()) {
        line += " parameters:" + Pairs(*parameters);
    }
    engine::Log::Info(line);
}

void ReporterStub::SetUserProps(const NetworkList& networks, const UserProps& props) {
    // An empty set writes no line, unlike an event without parameters.
    if (!props.empty()) {
        engine::Log::Info("[" + Joined(networks) + "] SetUserProps:" + Pairs(props));
    }
}

}  // namespace Statistics

/*
 * Picks, by a hash of the device id, which devices have their crash events filtered, and holds the
 * filter they get.
 */
#include "devtools/diagnostics/SentryOptionConfiguration.h"

namespace Diagnostics {

std::int32_t SentryOptionConfiguration::Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

bool SentryOptionConfiguration::Passes(const platform::CrashReportEvent& event) {
    // An exception drops the event whatever its level; without one, an event with no level passes.
    if (event.HasException) {
        return false;
    }
    return !event.Level || *event.Level <= platform::CrashReportLevel::Info;
}

void SentryOptionConfiguration::Configure(platform::ICrashReports& options) const {
    if (IsSendAllLogs()) {
        return;
    }
    options.SetBeforeSend(&SentryOptionConfiguration::Passes);
}

}  // namespace Diagnostics

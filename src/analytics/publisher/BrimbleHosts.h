#pragma once

#include <string>
#include <string_view>

#include "platform/Settings.h"

namespace Common::BrimbleAnalytics {

// Where the library's requests go, from the settings; empty hosts by default, so nothing is sent
// until a deployment names them.
struct BrimbleHosts {
    static constexpr std::string_view CollectorSetting = "BrimbleCollectorHost";
    static constexpr std::string_view TimeServerSetting = "BrimbleTimeServerHost";
    // The fixed uuid of the local options reply.
    static constexpr std::string_view LocalUuidSetting = "BrimbleLocalUuid";

    static constexpr std::string_view EventPath = "/api/event";
    static constexpr std::string_view NewUserPath = "/api/new";
    static constexpr std::string_view TimePath = "/api/data/time";

    std::string Collector;   // base URL, empty when not set or not allowed
    std::string TimeServer;  // base URL, empty when not set or not allowed

    static BrimbleHosts FromSettings(const platform::ISettings& settings);
};

}  // namespace Common::BrimbleAnalytics

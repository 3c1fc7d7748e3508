/*
 * Reads the collector and time server hosts from the settings and passes each, with its setting's
 * name, through ServerBaseUrl.
 */
#include "analytics/publisher/BrimbleHosts.h"

#include "platform/web/ServerHost.h"

namespace Common::BrimbleAnalytics {

BrimbleHosts BrimbleHosts::FromSettings(const platform::ISettings& settings) {
    return {platform::ServerBaseUrl(CollectorSetting, settings.GetString(CollectorSetting)),
            platform::ServerBaseUrl(TimeServerSetting, settings.GetString(TimeServerSetting))};
}

}  // namespace Common::BrimbleAnalytics

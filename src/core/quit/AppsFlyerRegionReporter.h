#pragma once

#include <string_view>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IRegionQuery.h"

namespace Statistics {

// Parameterless attribution events for players in the United States only, by an IP-based region:
// the device's own setting never turns them on.
class AppsFlyerRegionReporter {
public:
    using Inject = di::Deps<di::Optional<IAppsFlyerReporter>, di::Optional<IRegionQuery>>;

    AppsFlyerRegionReporter(di::Optional<IAppsFlyerReporter> reporter, di::Optional<IRegionQuery> region);

    void LogEvent(std::string_view eventName);

private:
    di::Optional<IAppsFlyerReporter> m_Reporter;
    di::Optional<IRegionQuery> m_Region;
};

}  // namespace Statistics

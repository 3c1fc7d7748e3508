#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/routing/EventsReporter.h"
#include "core/quit/IAppsFlyerReporter.h"

namespace Statistics {

// The second attribution network's events: text parameters, sent to that one network.
class AppsFlyerReporterAdapter final : public IAppsFlyerReporter {
public:
    AppsFlyerReporterAdapter(std::shared_ptr<EventsReporter> eventsReporter, std::string network);

    void LogEvent(std::string_view eventName, const Parameters& parameters) override;

private:
    std::shared_ptr<EventsReporter> m_EventsReporter;
    std::string m_Network;
};

}  // namespace Statistics

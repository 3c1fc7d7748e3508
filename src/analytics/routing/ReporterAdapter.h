/*
 * Gives features one IReporter in front of two separate fan-outs, so a caller needs to know
 * neither networks nor filters. Events go to one fan-out and user properties to the other; the
 * adapter adds no state of its own.
 */
#pragma once

#include <memory>
#include <string_view>

#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/UserPropsReporter.h"
#include "di/Deps.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// What features report through: events and user properties with the fan-outs' default filters.
class ReporterAdapter final : public IReporter {
public:
    using Inject = di::Deps<EventsReporter, UserPropsReporter>;

    ReporterAdapter(std::shared_ptr<EventsReporter> eventsReporter,
                    std::shared_ptr<UserPropsReporter> userPropsReporter);

    void LogEvent(std::string_view eventName, const Parameters& parameters) override;
    void SetUserProps(const UserProps& properties) override;

private:
    // Both pointers are non-null once construction succeeds, so the methods use them without a
    // check.
    std::shared_ptr<EventsReporter> m_EventsReporter;
    std::shared_ptr<UserPropsReporter> m_UserPropsReporter;
};

}  // namespace Statistics

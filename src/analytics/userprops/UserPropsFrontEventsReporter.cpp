/*
 * Turns an incoming event into a push of the changed properties; the event's name and parameters
 * play no part. The steps are the catch-up check, collecting, sending and marking the push.
 */
#include "analytics/userprops/UserPropsFrontEventsReporter.h"

#include <stdexcept>

namespace Statistics {

UserPropsFrontEventsReporter::UserPropsFrontEventsReporter(std::shared_ptr<UserPropsCollector> userProps,
                                                           std::shared_ptr<UserPropsReporter> reporter,
                                                           NetworksFilter networks,
                                                           di::Optional<UserPropsCatchUp> catchUp)
    : m_UserProps(std::move(userProps)),
      m_Reporter(std::move(reporter)),
      m_Networks(std::move(networks)),
      m_CatchUp(std::move(catchUp)) {
    if (!m_UserProps || !m_Reporter) {
        throw std::invalid_argument(
            "UserPropsFrontEventsReporter: the collector and the fan-out are required");
    }
}

void UserPropsFrontEventsReporter::LogEvent(const NetworkList& networks, std::string_view,
                                            const IReporter::Parameters*) {
    // Returns before collecting, because collecting marks values as reported. An event for
    // excluded networks alone leaves the changes pending.
    if (!m_Networks.ContainsAny(networks)) {
        return;
    }
    // Has to precede MarkPushed, which would record a newly active service as served and cancel
    // its full set.
    if (m_CatchUp) {
        m_CatchUp->Check();
    }
    const UserProps props = m_UserProps->GetChangedProps();
    if (!props.empty()) {
        m_Reporter->SetUserProps(m_Networks, props);
        if (m_CatchUp) {
            m_CatchUp->MarkPushed();
        }
    }
}

}  // namespace Statistics

/*
 * Remembers which services have been seen active and sends a newly active one the full current
 * properties, provided a push has already happened. Callers run Check before collecting changes
 * and MarkPushed after sending them.
 */
#include "analytics/userprops/UserPropsCatchUp.h"

namespace Statistics {

UserPropsCatchUp::UserPropsCatchUp(std::vector<std::shared_ptr<IServiceActivity>> services,
                                   std::shared_ptr<UserPropsCollector> userProps,
                                   std::shared_ptr<UserPropsReporter> reporter)
    : m_Services(std::move(services)),
      m_WasActive(m_Services.size(), false),
      m_UserProps(std::move(userProps)),
      m_Reporter(std::move(reporter)) {}

void UserPropsCatchUp::Check() {
    for (std::size_t i = 0; i < m_Services.size(); ++i) {
        if (m_WasActive[i] || !m_Services[i]->IsServiceActive()) {
            continue;
        }
        // Set even when nothing is sent, so a service is caught up at most once.
        m_WasActive[i] = true;
        if (!m_Pushed) {
            continue;
        }
        const UserProps props = m_UserProps->GetAllProps();
        if (!props.empty()) {
            m_Reporter->SetUserProps(m_Services[i]->GetNetworks(), props);
        }
    }
}

void UserPropsCatchUp::MarkPushed() {
    m_Pushed = true;
    // Earlier marks are kept: a service that goes inactive and returns gets no second full set.
    for (std::size_t i = 0; i < m_Services.size(); ++i) {
        m_WasActive[i] = m_WasActive[i] || m_Services[i]->IsServiceActive();
    }
}

}  // namespace Statistics

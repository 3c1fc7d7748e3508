/*
 * Sends the changed properties on pause and resets the sources' baselines after a load.
 */
#include "analytics/userprops/UserPropsReportingTrigger.h"

namespace Statistics {

UserPropsReportingTrigger::UserPropsReportingTrigger(
    std::shared_ptr<UserPropsReporter> reporter, std::shared_ptr<UserPropsCollector> userProps,
    di::Optional<ProjectUtils::ServiceManager> serviceManager, NetworksFilter networks,
    di::Optional<UserPropsCatchUp> catchUp)
    : m_Reporter(std::move(reporter)),
      m_UserProps(std::move(userProps)),
      m_ServiceManager(std::move(serviceManager)),
      m_Networks(std::move(networks)),
      m_CatchUp(std::move(catchUp)) {}

void UserPropsReportingTrigger::OnPauseSession() {
    // Comes before GetChangedProps, which marks what it returns as reported; without an
    // initialized service manager the changes stay pending for a later push.
    if (!m_ServiceManager || !m_ServiceManager->IsInitialized()) {
        return;
    }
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

void UserPropsReportingTrigger::OnLoaded() {
    // A source whose Reset does nothing, such as the one for user id and language, stays
    // unreported until it is sent.
    m_UserProps->Reset();
}

}  // namespace Statistics

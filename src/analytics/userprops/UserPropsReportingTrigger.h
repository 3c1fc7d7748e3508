#pragma once

#include <memory>

#include "analytics/routing/NetworksFilter.h"
#include "analytics/routing/UserPropsReporter.h"
#include "analytics/userprops/UserPropsCatchUp.h"
#include "analytics/userprops/UserPropsCollector.h"
#include "di/Optional.h"
#include "frame/save/ISaveHandler.h"
#include "frame/services/ServiceManager.h"
#include "frame/session/ISessionHandler.h"

namespace Statistics {

// Pushes the changed user properties when the application pauses (once the start-up services
// are up) and takes the loaded values as reported after every load.
class UserPropsReportingTrigger final : public ProjectUtils::ISessionHandler,
                                        public SaveSystem::IPostSaveHandler {
public:
    UserPropsReportingTrigger(std::shared_ptr<UserPropsReporter> reporter,
                              std::shared_ptr<UserPropsCollector> userProps,
                              di::Optional<ProjectUtils::ServiceManager> serviceManager,
                              NetworksFilter networks, di::Optional<UserPropsCatchUp> catchUp = nullptr);

    void OnResumeSession(ProjectUtils::SessionStatus) override {}
    void OnPauseSession() override;
    void OnLoaded() override;
    void OnRestarted() override {}

private:
    std::shared_ptr<UserPropsReporter> m_Reporter;
    std::shared_ptr<UserPropsCollector> m_UserProps;
    di::Optional<ProjectUtils::ServiceManager> m_ServiceManager;
    NetworksFilter m_Networks;
    di::Optional<UserPropsCatchUp> m_CatchUp;
};

}  // namespace Statistics

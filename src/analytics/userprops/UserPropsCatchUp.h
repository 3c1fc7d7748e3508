#pragma once

#include <memory>
#include <vector>

#include "analytics/routing/UserPropsReporter.h"
#include "analytics/userprops/IServiceActivity.h"
#include "analytics/userprops/UserPropsCollector.h"
#include "di/Deps.h"

namespace Statistics {

// Properties pushed while a service was not active yet count as sent but never reached it: when
// a service turns active, it gets the current value of every property once, on its networks.
class UserPropsCatchUp {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<IServiceActivity>>, UserPropsCollector, UserPropsReporter>;

    UserPropsCatchUp(std::vector<std::shared_ptr<IServiceActivity>> services,
                     std::shared_ptr<UserPropsCollector> userProps,
                     std::shared_ptr<UserPropsReporter> reporter);

    // Before a push: a service that turned active since the last push gets every property once
    // (none before the first push: that one reaches it anyway).
    void Check();
    // After a push: the services active now have it.
    void MarkPushed();

private:
    std::vector<std::shared_ptr<IServiceActivity>> m_Services;
    std::vector<bool> m_WasActive;
    bool m_Pushed = false;
    std::shared_ptr<UserPropsCollector> m_UserProps;
    std::shared_ptr<UserPropsReporter> m_Reporter;
};

}  // namespace Statistics

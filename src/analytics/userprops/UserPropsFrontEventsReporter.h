#pragma once

#include <memory>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/NetworksFilter.h"
#include "analytics/routing/UserPropsReporter.h"
#include "analytics/userprops/UserPropsCatchUp.h"
#include "analytics/userprops/UserPropsCollector.h"
#include "di/Optional.h"

namespace Statistics {

// First of every event: pushes the user properties that changed since the last push, so the
// services see the event with them.
class UserPropsFrontEventsReporter final : public IEventsReporter {
public:
    UserPropsFrontEventsReporter(std::shared_ptr<UserPropsCollector> userProps,
                                 std::shared_ptr<UserPropsReporter> reporter, NetworksFilter networks,
                                 di::Optional<UserPropsCatchUp> catchUp = nullptr);

    int Order() const override { return ReportersOrder::Pre; }
    const NetworkList& GetNetworks() const override { return m_NoNetworks; }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;

private:
    std::shared_ptr<UserPropsCollector> m_UserProps;
    std::shared_ptr<UserPropsReporter> m_Reporter;
    NetworksFilter m_Networks;
    di::Optional<UserPropsCatchUp> m_CatchUp;
    NetworkList m_NoNetworks;
};

}  // namespace Statistics

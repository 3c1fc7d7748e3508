#pragma once

#include <memory>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/BrimbleAnalyticsService.h"
#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/IUserPropsReporter.h"

namespace Common::BrimbleAnalytics {

// The game's events and user properties for the network "BrimbleAnalytics", keys in snake case.
class BrimbleAnalyticsReporter final : public Statistics::IEventsReporter,
                                       public Statistics::IUserPropsReporter {
public:
    BrimbleAnalyticsReporter(std::shared_ptr<BrimbleAnalyticsService> service,
                             std::shared_ptr<AnalyticController> controller);

    int Order() const override { return 0; }
    const Statistics::NetworkList& GetNetworks() const override { return m_Networks; }
    void LogEvent(const Statistics::NetworkList& networks, std::string_view eventName,
                  const Statistics::IReporter::Parameters* parameters) override;
    void SetUserProps(const Statistics::NetworkList& networks, const Statistics::UserProps& props) override;

    // The value as the library keeps it: numbers stay numbers, the rest becomes text.
    static BrimbleValue ToValue(const Statistics::UserPropValue& value);
    // The invariant text of a value.
    static std::string ToText(const Statistics::UserPropValue& value);

private:
    std::shared_ptr<BrimbleAnalyticsService> m_Service;
    std::shared_ptr<AnalyticController> m_Controller;
    Statistics::NetworkList m_Networks;
};

}  // namespace Common::BrimbleAnalytics

#pragma once

#include <memory>

#include "analytics/services/FacebookService.h"
#include "frame/session/IRevenueHandler.h"

namespace Statistics {

// The summed revenue as one purchase of the social network's app events.
class FacebookAccumulatedRevenueReporter final : public Ads::IAccumulatedRevenueReporter {
public:
    explicit FacebookAccumulatedRevenueReporter(std::shared_ptr<FacebookService> service)
        : m_Service(std::move(service)) {}

    void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) override;

private:
    std::shared_ptr<FacebookService> m_Service;
};

}  // namespace Statistics

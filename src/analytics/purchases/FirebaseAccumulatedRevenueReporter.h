/*
 * Reports summed ad revenue through the shared EventsReporter, under a name that carries the
 * impression count and the day.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/Product.h"
#include "frame/session/IRevenueHandler.h"

namespace Statistics {

// "reportRevenue_RV{count}_D{day}" with the summed revenue, to the mobile analytics service.
class FirebaseAccumulatedRevenueReporter final : public Ads::IAccumulatedRevenueReporter {
public:
    explicit FirebaseAccumulatedRevenueReporter(std::shared_ptr<EventsReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) override;

    // Static and public so that the Adjust reporter can build the same name without an instance.
    static std::string EventName(std::uint32_t impressionsCount, std::uint32_t retentionDay);

private:
    // Must not be null, as Report uses it without a check.
    std::shared_ptr<EventsReporter> m_Reporter;
};

}  // namespace Statistics

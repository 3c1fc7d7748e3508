#pragma once

#include <map>
#include <memory>
#include <string>

#include "analytics/services/AdjustService.h"
#include "frame/session/IRevenueHandler.h"

namespace Statistics {

// The summed revenue to the attribution service, for event names its table lists (none as bound).
class AdjustAccumulatedRevenueReporter final : public Ads::IAccumulatedRevenueReporter {
public:
    using Tokens = std::map<std::string, std::string, std::less<>>;

    AdjustAccumulatedRevenueReporter(std::shared_ptr<AdjustService> adjustService, Tokens tokens)
        : m_AdjustService(std::move(adjustService)), m_Tokens(std::move(tokens)) {}

    void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) override;

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    Tokens m_Tokens;
};

}  // namespace Statistics

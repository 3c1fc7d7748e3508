/*
 * Declares a game-analytics client that keeps a shared record and a flag for whether it was
 * initialised.
 */
#pragma once

#include <memory>

#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/IGameAnalytics.h"

namespace platform {

// Writes what the game-analytics service would receive; sends nothing.
class GameAnalyticsStandIn final : public IGameAnalytics {
public:
    static constexpr std::string_view Service = "GameAnalytics";

    explicit GameAnalyticsStandIn(std::shared_ptr<AnalyticsRecord> record);

    void Initialize() override;
    bool IsLibraryInitialized() const override { return m_IsInitialized; }
    void NewCustomEvent(std::string_view eventName) override;
    void NewCustomEvent(std::string_view eventName, const Parameters& parameters) override;

private:
    std::shared_ptr<AnalyticsRecord> m_Record;
    // Set by Initialize and not cleared again; it feeds IsLibraryInitialized and holds back no
    // events.
    bool m_IsInitialized = false;
};

}  // namespace platform

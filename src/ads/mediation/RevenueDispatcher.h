#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "frame/session/IRevenueHandler.h"

namespace Ads {

// Hands every impression's revenue to the revenue handlers, in the order they were added.
class RevenueDispatcher {
public:
    void AddHandler(std::shared_ptr<IRevenueHandler> handler) {
        if (std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
            m_Handlers.push_back(std::move(handler));
        }
    }
    void RemoveHandler(const std::shared_ptr<IRevenueHandler>& handler) { std::erase(m_Handlers, handler); }

    void OnInterstitialRevenue(double revenue, const IAdInfo& adInfo) {
        for (const auto& handler : Handlers()) {
            handler->OnInterstitialRevenue(revenue, adInfo);
        }
    }
    void OnRewardedVideoRevenue(double revenue, const IAdInfo& adInfo) {
        for (const auto& handler : Handlers()) {
            handler->OnRewardedVideoRevenue(revenue, adInfo);
        }
    }
    void OnBannerRevenue(double revenue, const IAdInfo& adInfo) {
        for (const auto& handler : Handlers()) {
            handler->OnBannerRevenue(revenue, adInfo);
        }
    }

private:
    // A copy, so a handler may add or remove handlers while it is called.
    std::vector<std::shared_ptr<IRevenueHandler>> Handlers() const { return m_Handlers; }

    std::vector<std::shared_ptr<IRevenueHandler>> m_Handlers;
};

}  // namespace Ads

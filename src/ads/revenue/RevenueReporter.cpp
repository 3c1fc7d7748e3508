/*
 * Adds each positive revenue to the totals in the state and publishes the new total of
 * interstitials or rewarded videos as a user property.
 */
#include "ads/revenue/RevenueReporter.h"

namespace Ads {

void RevenueReporter::OnInterstitialRevenue(double revenue, const IAdInfo&) {
    if (revenue > 0.0) {
        m_State->ReportInterstitialRevenue(revenue);
        // Has to follow the update, so that the total includes this impression.
        Publish(InterstitialProperty, m_State->InterstitialTotalRevenue);
    }
}

void RevenueReporter::OnRewardedVideoRevenue(double revenue, const IAdInfo&) {
    if (revenue > 0.0) {
        m_State->ReportRewardedVideoRevenue(revenue);
        Publish(RewardedVideoProperty, m_State->RewardedVideoTotalRevenue);
    }
}

void RevenueReporter::OnBannerRevenue(double revenue, const IAdInfo&) {
    if (revenue > 0.0) {
        // Banner revenue is added to the state but not published.
        m_State->ReportBannerRevenue(revenue);
    }
}

void RevenueReporter::Publish(std::string_view property, double total) const {
    // Without a reporter the totals still grow.
    if (m_Reporter) {
        Statistics::UserProps props;
        props[property] = total;
        m_Reporter->SetUserProps(props);
    }
}

}  // namespace Ads

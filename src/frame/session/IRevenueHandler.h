#pragma once

#include <cstdint>
#include <string>

namespace Ads {

// One ad impression, as the mediation reports it.
class IAdInfo {
public:
    virtual ~IAdInfo() = default;
    virtual std::string GetNetworkName() const = 0;
    virtual std::string GetUnitIdentifier() const = 0;
    virtual std::string GetFormat() const = 0;
};

// Told of the revenue (US dollars) of every impression; the advertising feature calls every
// bound handler in binding order. Declared here, below both, for the analytics that listen.
class IRevenueHandler {
public:
    virtual ~IRevenueHandler() = default;
    virtual void OnInterstitialRevenue(double revenue, const IAdInfo& adInfo) = 0;
    virtual void OnRewardedVideoRevenue(double revenue, const IAdInfo& adInfo) = 0;
    virtual void OnBannerRevenue(double revenue, const IAdInfo& adInfo) = 0;
};

// Told of the summed revenue of a number of rewarded videos within the first days.
class IAccumulatedRevenueReporter {
public:
    virtual ~IAccumulatedRevenueReporter() = default;
    virtual void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) = 0;
};

}  // namespace Ads

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/speedup/ads/ISpeedUpInfo.h"
#include "di/Deps.h"
#include "economy/model/BusinessManager.h"

namespace BusinessSystem {

// The unlock countdowns as videos and tickets shorten them.
class BusinessSpeedUpInfo final : public Ads::ISpeedUpInfo {
public:
    using Inject = di::Deps<BusinessManager>;
    explicit BusinessSpeedUpInfo(std::shared_ptr<const BusinessManager> manager)
        : m_Manager(std::move(manager)) {}

    Ads::RewardedVideoLocation Location() const override {
        return Ads::RewardedVideoLocation::BusinessSpeedUp;
    }
    // The time really left, so a price in tickets covers no more than what remains.
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string& itemName) const override {
        const Business* business = m_Manager->GetBusiness(itemName);
        if (business == nullptr) {
            return {};
        }
        return {business->GetCooldownLeft(), business->GetBalance().UnlockCooldown()};
    }
    void SpeedUp(const std::string& itemName, platform::TimeSpan duration) override {
        if (Business* business = m_Manager->GetBusiness(itemName)) {
            business->TryToShowAd(duration);
        }
    }

private:
    std::shared_ptr<const BusinessManager> m_Manager;
};

}  // namespace BusinessSystem

#pragma once

#include <optional>
#include <string>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "engine/Behaviour.h"
#include "shell/ads/IRewardedVideoComponent.h"

namespace Ads {

// The request of a rewarded-video button or choice dialog: the location the screen sets, until a
// request (with an item) is set, which wins from then on.
class RewardedVideoComponent final : public engine::Behaviour, public IRewardedVideoComponent {
public:
    RewardedVideoLocation GetLocation() const { return m_Request ? m_Request->Location : m_Location; }
    RewardedVideoRequest GetRewardedVideoRequest() const {
        return m_Request ? *m_Request : RewardedVideoRequest{m_Location, {}};
    }
    void SetRequest(RewardedVideoRequest request) { m_Request = std::move(request); }
    // Drops an item set before.
    void SetLocation(RewardedVideoLocation location) override {
        m_Request = RewardedVideoRequest{location, {}};
    }
    void SetItemName(const std::string& itemName) override {
        m_Request = RewardedVideoRequest{GetLocation(), itemName};
    }

    // "Health" and "Happiness" have their own places; every other category none.
    static RewardedVideoLocation ConvertToLocation(const std::string& category);

    // Set with the screen.
    RewardedVideoLocation m_Location = RewardedVideoLocation::None;

private:
    std::optional<RewardedVideoRequest> m_Request;
};

}  // namespace Ads

#include "ui/items/actions/speedup/RewardedSpeedUpBehaviour.h"

#include <algorithm>
#include <string>

#include "core/items/ItemsCategory.h"

namespace ItemsView {

void RewardedSpeedUpBehaviour::Awake() {
    if (VideoLaunch == nullptr) {
        return;
    }
    VideoLaunch->GetGameObject().SetActive(VideoLaunch->IsAvailable());
    VideoLaunch->SetActivationHandler([this] { return OnActivated(); });
}

void RewardedSpeedUpBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
}

Ads::RewardedVideoLocation RewardedSpeedUpBehaviour::LocationOf(const Item& item) {
    using ItemsDefinition::ItemsCategory;
    const auto& jobs = ItemsCategory::GetJobCategories();
    if (std::find(jobs.begin(), jobs.end(), item.Category()) != jobs.end()) {
        return Ads::RewardedVideoLocation::JobSpeedUp;
    }
    if (item.Category() == ItemsCategory::Education) {
        return Ads::RewardedVideoLocation::EducationSpeedUp;
    }
    return Ads::RewardedVideoLocation::InventorySpeedUp;
}

bool RewardedSpeedUpBehaviour::OnActivated() {
    if (m_SpeedUp == nullptr || m_Item == nullptr) {
        return false;
    }
    const Ads::RewardedVideoLocation location = LocationOf(*m_Item);
    VideoLaunch->SetRewardedVideoRequest({location, m_Item->Name()});
    if (location == Ads::RewardedVideoLocation::InventorySpeedUp) {
        // The cooldown's own reward has taken the video's step or the tickets' time off already.
        VideoLaunch->SetCompletionHandler({});
        return true;
    }
    // A cell reused for another item meanwhile speeds nothing up; the launch drops the call once
    // the cell is gone.
    VideoLaunch->SetCompletionHandler([this, name = m_Item->Name()](bool granted) {
        if (m_Item != nullptr && m_Item->Name() == name) {
            m_SpeedUp->SpeedUp(granted);
        }
    });
    return true;
}

}  // namespace ItemsView

#include "ui/items/actions/speedup/RewardedSpeedUpBehaviour.h"

#include <algorithm>

#include "core/items/ItemsCategory.h"

namespace ItemsView {

void RewardedSpeedUpBehaviour::Init(di::Optional<Ads::IRewardedVideoLauncher> launcher) {
    m_Launcher = std::move(launcher);
    ShowButton();
}

void RewardedSpeedUpBehaviour::Awake() {
    ShowButton();
}

void RewardedSpeedUpBehaviour::OnDestroy() {
    *m_Alive = false;
}

void RewardedSpeedUpBehaviour::ShowButton() {
    if (m_Button != nullptr) {
        m_Button->SetActive(m_Launcher != nullptr);
    }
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

void RewardedSpeedUpBehaviour::Launch() {
    if (m_Launcher == nullptr || m_SpeedUp == nullptr || m_Item == nullptr) {
        return;
    }
    const Ads::RewardedVideoRequest request{LocationOf(*m_Item), m_Item->Name()};
    std::weak_ptr<bool> alive = m_Alive;
    // The reward belongs to the item it was asked for: a cell reused for another item meanwhile
    // speeds nothing up.
    m_Launcher->Launch(request, [this, alive, name = request.Item](bool granted) {
        const auto living = alive.lock();
        if (living && *living && m_Item != nullptr && m_Item->Name() == name) {
            m_SpeedUp->SpeedUp(granted);
        }
    });
}

}  // namespace ItemsView

#pragma once

#include <functional>
#include <memory>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "frame/objects/Injectable.h"
#include "ui/items/CellComponents.h"
#include "ui/items/ItemsView.h"

namespace Ads {

// The places of the item cells' speed-ups.
struct ItemVideoLocations {
    static constexpr RewardedVideoLocation JobSpeedUp = static_cast<RewardedVideoLocation>(4);
    static constexpr RewardedVideoLocation EducationSpeedUp = static_cast<RewardedVideoLocation>(5);
    static constexpr RewardedVideoLocation InventorySpeedUp = static_cast<RewardedVideoLocation>(1100);
};

// Serves a rewarded request the way the advertising feature decides: a video, a pass, tickets or
// the player's choice between them. Implemented by the advertising feature; without it no cell
// offers a speed-up.
class IRewardedVideoLauncher {
public:
    virtual ~IRewardedVideoLauncher() = default;
    // onCompleted gets true once the reward is granted, false when it ended without one; it is not
    // called when nothing could be shown.
    virtual void Launch(const RewardedVideoRequest& request, std::function<void(bool)> onCompleted) = 0;
};

}  // namespace Ads

namespace ItemsView {

// The speed-up button of an item cell: the speed-up is a reward, so a tap asks the advertising
// feature for it and only a granted reward speeds the item up. Without advertising the button stays
// hidden.
class RewardedSpeedUpBehaviour final : public engine::Behaviour,
                                       public IItemComponent,
                                       public ProjectUtils::Injectable<RewardedSpeedUpBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Ads::IRewardedVideoLauncher>>;
    void Init(di::Optional<Ads::IRewardedVideoLauncher> launcher);

    SpeedUpItemBehaviour* m_SpeedUp = nullptr;
    // Shown only while advertising can serve the request.
    engine::GameObject* m_Button = nullptr;

    void SetItem(ItemPtr item) override;
    void Launch();

    // Jobs and courses speed up their months, the other items their cooldown.
    static Ads::RewardedVideoLocation LocationOf(const Item& item);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowButton();

    std::shared_ptr<Ads::IRewardedVideoLauncher> m_Launcher;
    ItemPtr m_Item;
    // A reward may come after the cell is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace ItemsView

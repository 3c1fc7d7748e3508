#pragma once

#include <memory>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "ui/items/actions/speedup/IRewardedVideoLauncher.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/cells/SpeedUpItemBehaviour.h"
#include "ui/items/model/Item.h"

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

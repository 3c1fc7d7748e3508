#pragma once

#include <memory>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/cells/SpeedUpItemBehaviour.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The speed-up button of an item cell: the speed-up is a reward, so a tap launches a rewarded
// video for the item and only a granted reward speeds it up. Without advertising the button stays
// hidden.
class RewardedSpeedUpBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    SpeedUpItemBehaviour* m_SpeedUp = nullptr;
    // The button, with its launch; shown only while advertising can serve it.
    Ads::RewardedVideoLaunchBehaviour* VideoLaunch = nullptr;

    void SetItem(ItemPtr item) override;

    // Jobs and courses speed up their months, the other items their cooldown.
    static Ads::RewardedVideoLocation LocationOf(const Item& item);

protected:
    void Awake() override;

private:
    // The request of the item shown now; the reward it brings belongs to that item.
    bool OnActivated();

    ItemPtr m_Item;
};

}  // namespace ItemsView

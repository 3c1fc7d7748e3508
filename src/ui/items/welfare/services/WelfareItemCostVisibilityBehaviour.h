/*
 * Shows or hides its own object by the service's price, which is read in SetItem and not stored.
 */
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "values/BigNumber.h"

namespace WelfareView {

// Its object shows only for a service with a price.
class WelfareItemCostVisibilityBehaviour final : public engine::Behaviour,
                                                 public BaseItemsView::IItemComponent<IWelfareItem> {
public:
    // The object may be inactive from an earlier free service, so SetItem must be called on
    // inactive objects too, or a priced service would stay hidden.
    void SetItem(std::shared_ptr<const IWelfareItem> item) override {
        const ProjectUtils::BigNumber cost = item != nullptr ? item->Cost() : ProjectUtils::BigNumber::Zero;
        GetGameObject().SetActive(cost != ProjectUtils::BigNumber::Zero);
    }
};

}  // namespace WelfareView

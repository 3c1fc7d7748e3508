#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "frame/objects/Injectable.h"
#include "ui/items/activation/ActivationUserAction.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// On a cell or a requirements panel: holds the item and sends its taps down the road. Without
// the road a tap does nothing.
class CoreItemActivationBehaviour final : public engine::Behaviour,
                                          public IItemComponent,
                                          public ProjectUtils::Injectable<CoreItemActivationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemsViewIntegration::ActivationUserAction>>;
    void Init(di::Optional<ItemsViewIntegration::ActivationUserAction> userAction) {
        m_UserAction = std::move(userAction);
    }

    void SetItem(ItemPtr item) override { m_Item = std::move(item); }
    const ItemPtr& GetItem() const { return m_Item; }
    // Wired to a cell's take button.
    void Activate();
    // Wired to the take button of a requirements panel.
    void ActivateFromDialog();

private:
    std::shared_ptr<ItemsViewIntegration::ActivationUserAction> m_UserAction;
    ItemPtr m_Item;
};

// Wires a cell's take button to the tap road: the button's object gets the activation component.
void WireTakeButton(engine::widgets::Button& button);

}  // namespace ItemsView

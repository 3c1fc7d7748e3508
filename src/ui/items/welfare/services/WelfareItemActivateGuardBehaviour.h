#pragma once

#include <memory>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "ui/items/activation/ActivationAlert.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "util/views/IUpdateComponent.h"

namespace WelfareView {

// The take button of a paid service: a price that would bring the coins low first asks the
// player in the "ConfirmItem" dialog, unless warnings are off.
class WelfareItemActivateGuardBehaviour final
    : public engine::Behaviour,
      public BaseItemsView::IItemComponent<IWelfareItem>,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<WelfareItemActivateGuardBehaviour> {
public:
    // Without the warning a service is taken at once.
    using Inject = di::Deps<di::Optional<ItemsView::ActivationAlert>, di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<ItemsView::ActivationAlert> alert,
              di::Optional<GameView::DialogManager> dialogManager) {
        m_Alert = std::move(alert);
        m_DialogManager = std::move(dialogManager);
    }

    engine::Event<bool> m_OnAvailabilityChanged;

    void SetItem(std::shared_ptr<const IWelfareItem> item) override;
    void UpdateView(bool animated) override;
    void Activate();

private:
    std::shared_ptr<const ItemsView::ActivationAlert> m_Alert;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<const IWelfareItem> m_Item;
};

}  // namespace WelfareView

#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/bet/CashBack.h"
#include "shell/dialogs/DialogManager.h"

namespace SlotsIntegration {

// The slot screen's way out: with a cash back waiting it offers it first, then goes on.
class SlotsCashBackGuardBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<SlotsCashBackGuardBehaviour> {
public:
    using Inject = di::Deps<di::Optional<CashBack>, di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<CashBack> cashBack, di::Optional<GameView::DialogManager> dialogManager) {
        m_CashBack = std::move(cashBack);
        m_DialogManager = std::move(dialogManager);
    }

    // What the way out does once the cash back has been offered.
    engine::EventListeners<>& OnFinish() { return m_OnFinish; }

    // The way-out button.
    void CheckCashBack();
    void OpenDialog();

private:
    engine::Event<> m_OnFinish;
    std::shared_ptr<const CashBack> m_CashBack;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

}  // namespace SlotsIntegration

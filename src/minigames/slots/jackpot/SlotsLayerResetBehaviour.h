#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/jackpot/BigWin.h"

namespace SlotsIntegration {

// On the slot layer: hiding it forgets the pot just won and empties the cash back, taken or not.
class SlotsLayerResetBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<SlotsLayerResetBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BigWin>, di::Optional<CashBack>>;
    void Init(di::Optional<BigWin> bigWin, di::Optional<CashBack> cashBack) {
        m_BigWin = std::move(bigWin);
        m_CashBack = std::move(cashBack);
    }

protected:
    void OnDisable() override {
        if (m_BigWin) {
            m_BigWin->ClearWinningValue();
        }
        if (m_CashBack) {
            m_CashBack->Clear();
        }
    }

private:
    std::shared_ptr<BigWin> m_BigWin;
    std::shared_ptr<CashBack> m_CashBack;
};

}  // namespace SlotsIntegration

/*
 * Switches a target object on while the cash back's value is above zero and off otherwise. The
 * state is worked out on start and again at each view update; with no cash back injected the
 * target is hidden.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/bet/CashBack.h"
#include "util/views/IUpdateComponent.h"

namespace SlotsIntegration {

// Shows its target exactly while a cash back waits.
class SlotsCashBackIndicatorBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<SlotsCashBackIndicatorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<CashBack>>;
    void Init(di::Optional<CashBack> cashBack) { m_CashBack = std::move(cashBack); }

    engine::GameObject* Target = nullptr;

    void UpdateView(bool) override {
        const bool waiting = m_CashBack && m_CashBack->Value() > ProjectUtils::BigNumber::Zero;
        // Acts only on a change, and an unset target is left alone.
        if (Target && Target->IsActiveSelf() != waiting) {
            Target->SetActive(waiting);
        }
    }

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<const CashBack> m_CashBack;
};

}  // namespace SlotsIntegration

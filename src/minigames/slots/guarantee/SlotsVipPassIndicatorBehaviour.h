/*
 * Switches a game object on or off by the answer of the VIP pass indicator. Start sets the first
 * state and later UpdateView calls follow the changes; between them the target stays as it was.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/guarantee/IGuaranteeWinningVipPass.h"
#include "util/views/IUpdateComponent.h"

namespace SlotsIntegration {

// Shows its target exactly while the VIP pass runs.
class SlotsVipPassIndicatorBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<SlotsVipPassIndicatorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IGuaranteeWinningVipPassIndicator>>;
    void Init(di::Optional<IGuaranteeWinningVipPassIndicator> vipPass) { m_VipPass = std::move(vipPass); }

    // Not owned here; while it is null, UpdateView changes nothing.
    engine::GameObject* Target = nullptr;

    void UpdateView(bool) override {
        // Without an injected indicator the pass counts as not running, so the target is hidden.
        const bool visible = m_VipPass && m_VipPass->IsVisible();
        // SetActive is called only for a real change, so repeated refreshes leave the target
        // alone.
        if (Target && Target->IsActiveSelf() != visible) {
            Target->SetActive(visible);
        }
    }

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<const IGuaranteeWinningVipPassIndicator> m_VipPass;
};

}  // namespace SlotsIntegration

/*
 * Forwards a call to whichever activator was injected, so locks, charges and dialogs depend on how
 * that activator is composed.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/guarantee/IGuaranteeWinningActivator.h"

namespace SlotsIntegration {

// A button that buys the spins without a video.
class GuaranteeWinningSlotsBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<GuaranteeWinningSlotsBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IGuaranteeWinningActivator>>;
    // The activator is optional; a later call replaces the earlier one.
    void Init(di::Optional<IGuaranteeWinningActivator> activator) { m_Activator = std::move(activator); }

    void Activate() {
        // Without an activator, or before Init, the press does nothing.
        if (m_Activator) {
            m_Activator->Activate();
        }
    }

private:
    std::shared_ptr<IGuaranteeWinningActivator> m_Activator;
};

}  // namespace SlotsIntegration

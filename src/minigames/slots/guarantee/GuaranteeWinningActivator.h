/*
 * Ties a fixed spin count to the manager, so callers can activate the offer without knowing its
 * size.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "minigames/slots/guarantee/GuaranteeWinningManager.h"
#include "minigames/slots/guarantee/IGuaranteeWinningActivator.h"

namespace SlotsIntegration {

// Queues spinsCount guaranteed spins.
class GuaranteeWinningActivator final : public IGuaranteeWinningActivator {
public:
    GuaranteeWinningActivator(std::shared_ptr<GuaranteeWinningManager> manager, std::uint32_t spinsCount);

    // Checks no lock and uses no charge; a decorator around it does that.
    void Activate() override { m_Manager->Add(m_SpinsCount); }

private:
    std::shared_ptr<GuaranteeWinningManager> m_Manager;
    std::uint32_t m_SpinsCount;
};

}  // namespace SlotsIntegration

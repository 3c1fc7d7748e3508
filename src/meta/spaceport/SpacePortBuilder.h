/*
 * Guards the spaceport's way from idle through building to built. StartBuilding takes the price
 * and starts the timer, ConfirmBuilding ends a timer that has run out, and both do nothing when
 * their condition fails. The handlers hear of a step after the spaceport has taken it, in the
 * order they were handed in.
 */
#pragma once

#include <memory>
#include <vector>

#include "meta/spaceport/ISpacePortHandler.h"
#include "meta/spaceport/SpacePort.h"
#include "meta/spaceport/SpacePortPurchaser.h"

namespace SpacePortDialog {

// Starts the paid building and confirms the finished one, telling every handler in order.
class SpacePortBuilder {
public:
    SpacePortBuilder(std::vector<std::shared_ptr<ISpacePortHandler>> handlers,
                     std::shared_ptr<SpacePortPurchaser> purchaser, std::shared_ptr<SpacePort> spacePort)
        : m_Handlers(std::move(handlers)),
          m_Purchaser(std::move(purchaser)),
          m_SpacePort(std::move(spacePort)) {}

    bool IsBuildingAvailable() const {
        return m_SpacePort->GetStatus() == SpacePortStatus::Idle && m_Purchaser->IsAvailable();
    }
    bool IsBuildingStarted() const { return m_SpacePort->GetStatus() == SpacePortStatus::Building; }
    // The status must still be Building, so a confirmed spaceport no longer counts as finished.
    bool IsBuildingFinished() const { return IsBuildingStarted() && m_SpacePort->IsTimerFinished(); }
    bool IsBuildingConfirmed() const { return m_SpacePort->GetStatus() == SpacePortStatus::Built; }

    // Nothing when the spaceport cannot be paid for.
    void StartBuilding() {
        // Build moves the status off Idle, so a second call stops here and the price is taken
        // once.
        if (!IsBuildingAvailable()) {
            return;
        }
        m_Purchaser->Purchase();
        m_SpacePort->Build();
        for (const auto& handler : m_Handlers) {
            handler->OnStartBuilding();
        }
    }
    void ConfirmBuilding() {
        if (!IsBuildingFinished()) {
            return;
        }
        // The status changes before the handlers run, so a handler that asks for it already sees
        // the new one.
        m_SpacePort->Finish();
        for (const auto& handler : m_Handlers) {
            handler->OnFinishBuilding();
        }
    }

    const SpacePortPurchaser& GetPurchaser() const { return *m_Purchaser; }

private:
    std::vector<std::shared_ptr<ISpacePortHandler>> m_Handlers;
    std::shared_ptr<SpacePortPurchaser> m_Purchaser;
    std::shared_ptr<SpacePort> m_SpacePort;
};

}  // namespace SpacePortDialog

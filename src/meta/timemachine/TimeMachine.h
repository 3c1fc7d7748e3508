#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "meta/spaceport/SpacePort.h"
#include "meta/timemachine/TimeMachineDispatcher.h"

namespace TimeMachineSystem {

// The one-time offer after the spaceport: performed (the booster runs), then activated (a
// hard-mode life) or finished (the booster ran out).
class TimeMachine {
public:
    using Inject = di::Deps<SpacePortDialog::SpacePort, TimeMachineDispatcher>;
    TimeMachine(di::Required<const SpacePortDialog::SpacePort> spacePort,
                di::Required<TimeMachineDispatcher> dispatcher)
        : m_SpacePort(std::move(spacePort)), m_Dispatcher(std::move(dispatcher)) {}

    bool CouldBePerformed() const {
        return !m_WasPerformed && m_SpacePort->GetStatus() == SpacePortDialog::SpacePortStatus::Built;
    }
    bool WasPerformed() const { return m_WasPerformed; }
    bool WasFinished() const { return m_WasFinished; }

    void Perform() {
        if (m_WasPerformed) {
            return;
        }
        m_WasPerformed = true;
        m_Dispatcher->OnPerformed();
    }
    void Activate() {
        if (m_WasPerformed && !m_WasFinished) {
            m_WasFinished = true;
            m_Dispatcher->OnActivated();
        }
    }
    void Finish() {
        if (m_WasPerformed && !m_WasFinished) {
            m_WasFinished = true;
            m_Dispatcher->OnFinished();
        }
    }

    // What a load or a new life sets, without telling anyone.
    void Reset(bool wasPerformed, bool wasFinished) {
        m_WasPerformed = wasPerformed;
        m_WasFinished = wasFinished;
    }

private:
    std::shared_ptr<const SpacePortDialog::SpacePort> m_SpacePort;
    std::shared_ptr<TimeMachineDispatcher> m_Dispatcher;
    bool m_WasPerformed = false;
    bool m_WasFinished = false;
};

}  // namespace TimeMachineSystem

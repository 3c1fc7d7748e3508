/*
 * Watches the booster at each tick and finishes the offer when it has ended, which makes the
 * dispatcher tell the handlers.
 */
#pragma once

#include <memory>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "frame/ITicker.h"
#include "frame/services/ServiceManager.h"
#include "meta/timemachine/TimeMachine.h"

namespace TimeMachineSystem {

// Ends the offer once its booster is neither running nor paused (a clock not known yet pauses it).
class TimeMachineFinishTask final : public ProjectUtils::ITicker {
public:
    TimeMachineFinishTask(std::shared_ptr<TimeMachine> machine,
                          std::shared_ptr<const GameBoosters::BoosterManager> boosters,
                          std::shared_ptr<const ProjectUtils::ServiceManager> services)
        : m_Machine(std::move(machine)), m_Boosters(std::move(boosters)), m_Services(std::move(services)) {}

    void Tick(float) override {
        // Before the offer is performed its booster isn't running either, so the flags are checked
        // first. The services must be initialised before a missing booster counts as ended; a null
        // service manager skips that wait. After Finish() the second flag keeps later ticks idle.
        if (m_Machine->WasPerformed() && !m_Machine->WasFinished() &&
            (!m_Services || m_Services->IsInitialized()) &&
            !m_Boosters->IsActiveOrPaused(GameBoosters::BoosterNames::TimeMachine)) {
            m_Machine->Finish();
        }
    }

private:
    std::shared_ptr<TimeMachine> m_Machine;
    std::shared_ptr<const GameBoosters::BoosterManager> m_Boosters;
    std::shared_ptr<const ProjectUtils::ServiceManager> m_Services;
};

}  // namespace TimeMachineSystem

/*
 * Adds time to a booster when the offer is performed and leaves the other events alone.
 */
#pragma once

#include <chrono>
#include <memory>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "meta/timemachine/ITimeMachineHandler.h"

namespace TimeMachineSystem {

// Performing grants the "TimeMachine" booster for the offer's time.
class TimeMachineBoosterHandler final : public ITimeMachineHandler {
public:
    TimeMachineBoosterHandler(std::shared_ptr<GameBoosters::BoosterManager> boosters,
                              platform::TimeSpan duration)
        : m_Boosters(std::move(boosters)), m_Duration(duration) {}

    // Has no guard of its own against a second grant: TimeMachine::Perform() sends this event once
    // until a Reset().
    void OnPerformed() override {
        m_Boosters->AddDuration(GameBoosters::BoosterNames::TimeMachine, m_Duration, false);
    }
    void OnActivated() override {}
    // Nothing to take back: TimeMachineFinishTask finishes the offer only after the booster has
    // ended.
    void OnFinished() override {}

private:
    std::shared_ptr<GameBoosters::BoosterManager> m_Boosters;
    platform::TimeSpan m_Duration;
};

}  // namespace TimeMachineSystem

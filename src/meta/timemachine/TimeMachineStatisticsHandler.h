/*
 * Reports which way the offer ended, and says nothing when it is merely performed.
 */
#pragma once

#include <memory>

#include "frame/session/IReporter.h"
#include "meta/timemachine/ITimeMachineHandler.h"

namespace TimeMachineSystem {

// "hard_mode" with "status" "backintime" or "stay".
class TimeMachineStatisticsHandler final : public ITimeMachineHandler {
public:
    explicit TimeMachineStatisticsHandler(std::shared_ptr<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnPerformed() override {}
    // Activate() and Finish() share one flag in TimeMachine, so an offer gives one of the two
    // statuses, not both, until a Reset().
    void OnActivated() override { Report("backintime"); }
    void OnFinished() override { Report("stay"); }

private:
    void Report(const char* status) {
        // A null reporter turns the reports off.
        if (m_Reporter) {
            m_Reporter->LogEvent("hard_mode", {{"status", std::string(status)}});
        }
    }

    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

}  // namespace TimeMachineSystem

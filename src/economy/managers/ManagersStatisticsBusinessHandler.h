/*
 * Turns the two hiring events of the businesses into counts and a report, and lets the other
 * events pass. Each hire first raises the shared ManagersStatistics and then sends the new sum, so
 * the reported value already includes the hire at hand. The save handler must hold the same
 * statistics object, or these counts would not reach the save.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/managers/ManagersStatistics.h"
#include "economy/model/IBusinessHandler.h"
#include "frame/session/IReporter.h"

namespace BusinessSystem {

// Counts the hires and reports "manager_use", the managers of every life.
class ManagersStatisticsBusinessHandler final : public IBusinessHandler {
public:
    using Inject = di::Deps<ManagersStatistics, di::Optional<Statistics::IReporter>>;
    ManagersStatisticsBusinessHandler(std::shared_ptr<ManagersStatistics> statistics,
                                      di::Optional<Statistics::IReporter> reporter)
        : m_Statistics(std::move(statistics)), m_Reporter(std::move(reporter)) {}

    void OnBusinessBought(const std::string&) override {}
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override {
        m_Statistics->ReportManager();
        Report();
    }
    void OnMegaManagerBought(const std::string&) override {
        m_Statistics->ReportMegaManager();
        Report();
    }
    void OnAutoCollectBought() override {}

private:
    void Report() {
        // The reporter is optional: without one the hires are still counted and just the report is
        // left out.
        if (m_Reporter) {
            m_Reporter->SetUserProps({{"manager_use", m_Statistics->GetCountOfAnyManagersInAllGames()}});
        }
    }

    std::shared_ptr<ManagersStatistics> m_Statistics;
    di::Optional<Statistics::IReporter> m_Reporter;
};

}  // namespace BusinessSystem

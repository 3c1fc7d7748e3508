/*
 * Logs one event when SpacePortBuilder starts a building, after the price is paid, and stays
 * silent at the finish.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "meta/spaceport/ISpacePortHandler.h"

namespace SpacePortDialog {

// Reports "spaceport" when the building starts.
class SpacePortStatisticsHandler final : public ISpacePortHandler {
public:
    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit SpacePortStatisticsHandler(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnStartBuilding() override {
        // The reporter is optional; without one the building starts just the same and nothing is
        // logged.
        if (m_Reporter) {
            m_Reporter->LogEvent("spaceport", {});
        }
    }
    void OnFinishBuilding() override {}

private:
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

}  // namespace SpacePortDialog

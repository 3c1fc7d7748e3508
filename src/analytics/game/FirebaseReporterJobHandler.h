#pragma once

#include <memory>
#include <string_view>

#include "analytics/routing/EventsReporter.h"
#include "core/best/IJobHandler.h"
#include "di/Deps.h"

namespace Statistics {

// The mobile analytics milestone of Job5.5 becoming the best job of all lives.
class FirebaseReporterJobHandler final : public GameCore::IJobHandler {
public:
    static constexpr std::string_view Job = "Job5.5";

    using Inject = di::Deps<EventsReporter>;
    explicit FirebaseReporterJobHandler(std::shared_ptr<EventsReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnNewJob(std::string_view) override {}
    void OnNewBestJobInGame(std::string_view) override {}
    void OnNewBestJobInAllGames(std::string_view jobName) override;

private:
    std::shared_ptr<EventsReporter> m_Reporter;
};

}  // namespace Statistics

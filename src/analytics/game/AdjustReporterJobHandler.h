/*
 * Declares a job handler that acts on jobs taken and ignores best-job news.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "analytics/services/AdjustService.h"
#include "core/best/IJobHandler.h"

namespace Statistics {

// An attribution event for each listed job taken, each job with its own token.
class AdjustReporterJobHandler final : public GameCore::IJobHandler {
public:
    // OnNewJob does not consult this list but looks in the token map, so a name added here is
    // reported only once the map has a token for it.
    static constexpr std::string_view Jobs[] = {
        "Job1.3",           "Job1.4",           "Job1.5", "Job1.6", "AdditionalJob1.1",
        "AdditionalJob1.2", "AdditionalJob1.4", "Job2.5", "Job3.1", "Job4.2"};
    using Tokens = std::map<std::string, std::string, std::less<>>;

    AdjustReporterJobHandler(std::shared_ptr<AdjustService> adjustService, Tokens tokens)
        : m_AdjustService(std::move(adjustService)), m_Tokens(std::move(tokens)) {}

    void OnNewJob(std::string_view jobName) override;
    void OnNewBestJobInGame(std::string_view) override {}
    void OnNewBestJobInAllGames(std::string_view) override {}

private:
    // May be null; OnNewJob then returns without sending.
    std::shared_ptr<AdjustService> m_AdjustService;
    // Keyed by the job name exactly as OnNewJob receives it, with case kept.
    Tokens m_Tokens;
};

}  // namespace Statistics

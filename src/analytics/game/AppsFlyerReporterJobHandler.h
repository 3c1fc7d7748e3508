/*
 * Declares a job handler that reacts only to a new best job of all lives, the other two callbacks
 * being empty.
 */
#pragma once

#include <string_view>

#include "core/best/IJobHandler.h"
#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace Statistics {

// Attribution milestones: a listed job becomes the best job of all lives.
class AppsFlyerReporterJobHandler final : public GameCore::IJobHandler {
public:
    // Names are matched whole and with case, and the event name is built from them, so changing an
    // entry also changes the event sent.
    static constexpr std::string_view Jobs[] = {"AdditionalJob1.4", "Job4.5", "Job5.5", "Job6.4"};
    static constexpr std::string_view Prefix = "get_";

    using Inject = di::Deps<di::Optional<IAppsFlyerReporter>>;
    explicit AppsFlyerReporterJobHandler(di::Optional<IAppsFlyerReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnNewJob(std::string_view) override {}
    void OnNewBestJobInGame(std::string_view) override {}
    void OnNewBestJobInAllGames(std::string_view jobName) override;

private:
    // Null when no AppsFlyer reporter is bound, which turns the handler off.
    di::Optional<IAppsFlyerReporter> m_Reporter;
};

}  // namespace Statistics

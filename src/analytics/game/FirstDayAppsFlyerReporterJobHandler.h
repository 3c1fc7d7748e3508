/*
 * Sends a single AppsFlyer milestone when one given job becomes the best of all lives while the
 * retention day is 1. Both dependencies are optional, and lacking either one means no event.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/best/IJobHandler.h"
#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "util/time/RetentionInfo.h"

namespace Statistics {

// The attribution milestone of reaching Job2.4 on the first day.
class FirstDayAppsFlyerReporterJobHandler final : public GameCore::IJobHandler {
public:
    static constexpr std::string_view Job = "Job2.4";
    // Written out in full, so it has to be changed together with Job.
    static constexpr std::string_view EventName = "get_Job2.4";

    using Inject = di::Deps<di::Optional<IAppsFlyerReporter>, di::Optional<ProjectUtils::RetentionInfo>>;
    FirstDayAppsFlyerReporterJobHandler(di::Optional<IAppsFlyerReporter> reporter,
                                        di::Optional<ProjectUtils::RetentionInfo> retentionInfo)
        : m_Reporter(std::move(reporter)), m_RetentionInfo(std::move(retentionInfo)) {}

    void OnNewJob(std::string_view) override {}
    void OnNewBestJobInGame(std::string_view) override {}
    void OnNewBestJobInAllGames(std::string_view jobName) override {
        // The pointers are tested before the retention info is read. The day must equal 1 exactly:
        // the same job reached on day 2 sends nothing and is not made up for later.
        if (m_Reporter && m_RetentionInfo && jobName == Job && m_RetentionInfo->GetRetentionDay() == 1) {
            m_Reporter->LogEvent(EventName, {});
        }
    }

private:
    di::Optional<IAppsFlyerReporter> m_Reporter;
    di::Optional<ProjectUtils::RetentionInfo> m_RetentionInfo;
};

}  // namespace Statistics

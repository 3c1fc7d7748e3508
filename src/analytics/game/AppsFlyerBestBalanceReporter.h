#pragma once

#include <memory>
#include <string_view>

#include "core/best/BestBalanceInfo.h"
#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"

namespace Statistics {

// "balance_over50000" at a pause, once the best balance of all lives has reached 50000; at most
// once per run, and never again once a load already found it reached.
class AppsFlyerBestBalanceReporter final : public SaveSystem::IPostSaveHandler,
                                           public ProjectUtils::ISessionHandler {
public:
    static constexpr std::string_view EventName = "balance_over50000";
    static constexpr double Threshold = 50000;

    using Inject = di::Deps<di::Optional<IAppsFlyerReporter>, GameCore::BestBalanceInfo>;
    AppsFlyerBestBalanceReporter(di::Optional<IAppsFlyerReporter> reporter,
                                 std::shared_ptr<GameCore::BestBalanceInfo> balanceInfo);

    void OnLoaded() override;
    void OnRestarted() override {}
    void OnResumeSession(ProjectUtils::SessionStatus) override {}
    void OnPauseSession() override;

private:
    bool IsReached() const;

    di::Optional<IAppsFlyerReporter> m_Reporter;
    std::shared_ptr<GameCore::BestBalanceInfo> m_BalanceInfo;
    bool m_Reported = false;
};

}  // namespace Statistics

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/UpdateDispatcher.h"
#include "platform/culture/Culture.h"
#include "rewards/bonuses/daily/DailyRewardsList.h"
#include "rewards/bonuses/daily/IDailyBonusHandler.h"
#include "rewards/bonuses/daily/Scheduler.h"
#include "util/time/IServerTimeHandler.h"

namespace DailyBonus {

// The daily ladder: its rewards, clock, counter, collection, record and reports.
class DailyBonusInstaller final : public di::IInstaller {
public:
    static constexpr platform::TimeSpan Period = std::chrono::hours(24);
    static constexpr platform::TimeSpan StartCooldown = std::chrono::hours(24);

    // Every screen re-reads the bonus after a collection.
    class DailyBonusPostUpdateHandler final : public IDailyBonusHandler {
    public:
        using Inject = di::Deps<ProjectUtils::UpdateDispatcher>;
        explicit DailyBonusPostUpdateHandler(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
            : m_Dispatcher(std::move(dispatcher)) {}
        void OnActivated(std::uint32_t) override { m_Dispatcher->Post(); }

    private:
        std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    };

    // The first synchronisation places the start point a ladder made offline is waiting for.
    class DailyBonusTimeHandler final : public TimeUtils::IServerTimeHandler {
    public:
        using Inject = di::Deps<Scheduler>;
        explicit DailyBonusTimeHandler(std::shared_ptr<Scheduler> scheduler)
            : m_Scheduler(std::move(scheduler)) {}
        void OnSynced(std::int64_t) override { m_Scheduler->OnTimeBecameAvailable(); }
        void OnOutOfSync() override {}

    private:
        std::shared_ptr<Scheduler> m_Scheduler;
    };

    static std::vector<RewardSystem::RewardPtr> RewardsList();

    void InstallBindings(di::Container& container) override;
};

}  // namespace DailyBonus

/*
 * Holds the fixed numbers and patterns of the free bonuses and two small classes that tie the
 * timed one to the server clock. TimedBonusTimer fixes the period, and TimedBonusStarter begins it
 * at a sync unless a start is already set.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "online/time/ServerTime.h"
#include "platform/culture/Culture.h"
#include "rewards/bonuses/timed/TimedBonusUserActionSettings.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"

namespace TimedBonusSystem {

// The three-hour bonus, its collection and reports, and the button models of both free bonuses.
class TimedBonusInstaller final : public di::IInstaller {
public:
    // The save holds the start and not the end, so a changed period also applies to one already
    // running.
    static constexpr platform::TimeSpan RewardPeriod = std::chrono::hours(3);
    static constexpr std::uint32_t BaseTickets = 5;
    static constexpr std::uint32_t AdditionalStars = 1;
    static constexpr const char* AdditionalStarsAction = "SpecialBonus";
    // The key in parentheses is localized and {0} takes the remaining time; two hours and five
    // seconds read 02:00:05.
    static constexpr const char* TimedBonusTimerPattern =
        "<style=\"Reduced1\">(GUI/SpecialBonusIn):</style>\n{0:hh\\:mm\\:ss}";
    static constexpr const char* DailyBonusTimerPattern =
        "<style=\"Reduced1\">(GUI/DailyBonusIn):</style>\n{0:hh\\:mm\\:ss}";
    static constexpr const char* CollectKey = "GUI/Collect";
    static constexpr const char* OnlyValueStyle = "OnlyValue";

    // Carries the period in its type, so the container needs just the clock to build it.
    class TimedBonusTimer final : public ProjectUtils::ServerTimer {
    public:
        using Inject = di::Deps<ProjectUtils::IServerTime>;
        explicit TimedBonusTimer(std::shared_ptr<ProjectUtils::IServerTime> time)
            : ServerTimer(std::move(time), RewardPeriod) {}
    };

    // The first synchronisation starts the first period of a new install.
    class TimedBonusStarter final : public TimeUtils::IServerTimeHandler {
    public:
        using Inject = di::Deps<TimedBonusTimer>;
        explicit TimedBonusStarter(std::shared_ptr<TimedBonusTimer> timer) : m_Timer(std::move(timer)) {}
        void OnSynced(std::int64_t) override {
            // Keeps a start resumed from the save; without this check a later sync would restart
            // the three hours.
            if (!m_Timer->IsStarted()) {
                m_Timer->Start();
            }
        }
        // The start is kept when the clock is lost, so the same period goes on after the next
        // sync.
        void OnOutOfSync() override {}

    private:
        std::shared_ptr<TimedBonusTimer> m_Timer;
    };

    static TimedBonusUserActionSettings UserActionSettings() {
        return {"SpecialBonusReward", "SpecialBonus"};
    }

    void InstallBindings(di::Container& container) override;
};

}  // namespace TimedBonusSystem

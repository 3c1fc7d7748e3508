#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/speedup/IBoosterManager.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "minigames/slots/guarantee/GuaranteeWinningCharges.h"
#include "minigames/slots/guarantee/GuaranteeWinningLocker.h"
#include "minigames/slots/guarantee/IGuaranteeWinningVipPass.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/slots/model/SlotsCombinationFormatterBehaviour.h"
#include "minigames/slots/model/SlotsCombinations.h"
#include "platform/culture/Culture.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"
#include "values/BigNumber.h"

namespace ProjectConfig {

// The slot machine: its symbols and constants, its model, the generator with the tape, the
// jackpot and the big-win pot, the guaranteed spins, the bet limits and cash back, the doubled-win
// offer, the statistics and win report, its records, its dialogs and its layer. The pot's store,
// car, business and welfare feeders and the goals' spin counter come with their features.
class SlotsInstaller final : public di::IInstaller {
public:
    static constexpr std::uint32_t WildSymbol = 5;
    static constexpr std::uint32_t JackPotSymbol = 6;
    static constexpr std::uint32_t BigWinSymbol = 7;
    static constexpr std::uint32_t TicketsSymbol = 8;
    static constexpr std::uint32_t SymbolsCount = 9;
    static constexpr double BetStepPercents = 0.1;
    static constexpr std::uint32_t GuaranteeWinningBonusCount = 3;
    static constexpr std::uint32_t GuaranteeWinningBonusTotalStepsCount = 3;
    static constexpr std::uint32_t GuaranteeWinningBonusWinStepsCount = 1;
    static constexpr std::uint32_t GuaranteeWinningTicketsCost = 2;
    static constexpr std::uint32_t StepsToGuaranteeJackPot = 8000;
    static constexpr double CashBackMultiplier = 0.1;
    static constexpr double BigWinIncreaseMultiplier = 0.01;
    // A coin win below this opens the doubled-win offer.
    static constexpr double RewardModificationMaxValue = 10000;
    static constexpr std::string_view VipSlotsBooster = "VipSlots";

    static constexpr std::chrono::hours BigWinCooldown{24};
    static constexpr std::chrono::minutes GuaranteeWinningCooldown{30};
    static const std::vector<ProjectUtils::BigNumber>& RewardReportingLevels();
    // The pot's start after 0, 1, 2 and 3 or more big wins.
    static const std::vector<ProjectUtils::BigNumber>& BigWinReward();
    // Counted spins to the first, second, third and fourth big win.
    static const std::vector<std::uint32_t>& GuaranteeBigWinSteps();

    // Every bet and every end of a spin refreshes the screens.
    class PostUpdateSlotsHandler final : public SlotsIntegration::ISlotsHandler {
    public:
        using Inject = di::Deps<ProjectUtils::UpdateDispatcher>;
        explicit PostUpdateSlotsHandler(di::Required<ProjectUtils::UpdateDispatcher> dispatcher)
            : m_Dispatcher(std::move(dispatcher)) {}

        void OnBet(ProjectUtils::BigNumber) override { m_Dispatcher->Post(); }
        void OnReward(bool, const SlotsView::RewardPtr&) override { m_Dispatcher->Post(); }

    private:
        std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    };

    // What a pay-table row pays: the first of all combinations that accepts it.
    class CombinationsInfo final
        : public SlotsIntegration::SlotsCombinationFormatterBehaviour::ICombinationsInfo {
    public:
        using Inject = di::Deps<SlotsIntegration::SlotsCombinations>;
        explicit CombinationsInfo(di::Required<const SlotsIntegration::SlotsCombinations> combinations)
            : m_Combinations(combinations->AllCombinations()) {}

        std::uint32_t GetMultiplier(const SlotsView::SpinSymbols& symbols) const override;

    private:
        SlotsIntegration::Combinations m_Combinations;
    };

    // The guaranteed-win lock on the server clock.
    class Time final : public SlotsIntegration::GuaranteeWinningLocker::ITime {
    public:
        using Inject = di::Deps<ProjectUtils::IServerTime>;
        explicit Time(di::Required<const ProjectUtils::IServerTime> serverTime)
            : m_ServerTime(std::move(serverTime)) {}

        bool IsAvailable() const override { return m_ServerTime->IsAvailable(); }
        ProjectUtils::ServerDateTime Now() const override { return m_ServerTime->GetCurrentTime(); }
        ProjectUtils::ServerDateTime RestoreTime(
            ProjectUtils::ServerDateTime lastActivationTime) const override {
            return lastActivationTime + GuaranteeWinningCooldown;
        }

    private:
        std::shared_ptr<const ProjectUtils::IServerTime> m_ServerTime;
    };

    // The booster "VipSlots"; none runs while the boosters are not there.
    class VipPass final : public SlotsIntegration::IGuaranteeWinningVipPass,
                          public SlotsIntegration::IGuaranteeWinningVipPassIndicator {
    public:
        using Inject = di::Deps<di::Optional<GameView::IBoosterManager>>;
        explicit VipPass(di::Optional<GameView::IBoosterManager> boosterManager)
            : m_BoosterManager(std::move(boosterManager)) {}

        bool IsActive() const override {
            return m_BoosterManager && m_BoosterManager->IsActive(VipSlotsBooster);
        }
        bool IsVisible() const override { return IsActive(); }

    private:
        std::shared_ptr<GameView::IBoosterManager> m_BoosterManager;
    };

    // An offer used up while the clock was unknown starts its lock when the clock syncs.
    class GuaranteeWinningChargesTimeHandler final : public TimeUtils::IServerTimeHandler {
    public:
        using Inject = di::Deps<SlotsIntegration::GuaranteeWinningCharges>;
        explicit GuaranteeWinningChargesTimeHandler(
            di::Required<SlotsIntegration::GuaranteeWinningCharges> charges)
            : m_Charges(std::move(charges)) {}

        void OnSynced(std::int64_t timeStamp) override;
        void OnOutOfSync() override {}

    private:
        std::shared_ptr<SlotsIntegration::GuaranteeWinningCharges> m_Charges;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig

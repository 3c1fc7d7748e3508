#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "boosters/views/IBoosterIndicator.h"
#include "boosters/views/IBoosterIndicatorsSet.h"
#include "core/guards/IGuard.h"
#include "core/speedup/IPopUpHintManager.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "shell/dialogs/DialogManager.h"
#include "util/time/IServerTimeHandler.h"

namespace ProjectConfig {

// The boosters: the one registry, its income and welfare multipliers, the record "Boosters", the
// start of time granted while the clock was away, one guard per booster, the panel on the main
// screen, the hold during advertisements and the once-a-second refresh when one starts or ends.
class GameBoostersInstaller final : public di::IInstaller {
    using Names = GameBoosters::BoosterNames;

public:
    // The boosters the panel shows, in its order ("VipSlots" has no indicator).
    static constexpr std::array<std::string_view, 14> IndicatedBoosters = {
        Names::Income,    Names::JobIncomeX2,  Names::BusinessIncomeX2,  Names::Immortal,
        Names::Business,  Names::Welfare100,   Names::TimeMachine,       Names::Health,
        Names::Happiness, Names::FullIncomeX2, Names::RewardedVideoPass, Names::VizoradoX2,
        Names::SpeedUp,   Names::TwoCardsX10};
    static constexpr std::string_view NoConnectionKey = "GUI/NoConnection";
    static constexpr std::string_view TimeMachineDialog = "TimeMachine";

    // Starts the time granted while the clock was away.
    class ServerTimeHandler final : public TimeUtils::IServerTimeHandler {
    public:
        explicit ServerTimeHandler(std::shared_ptr<GameBoosters::BoosterManager> boosters)
            : m_Boosters(std::move(boosters)) {}
        void OnSynced(std::int64_t) override { m_Boosters->UpdatePendingDuration(); }
        void OnOutOfSync() override {}

    private:
        std::shared_ptr<GameBoosters::BoosterManager> m_Boosters;
    };

    // Open while its booster runs.
    class BoosterGuard final : public GameCore::IGuard {
    public:
        BoosterGuard(std::string name, std::shared_ptr<const GameBoosters::BoosterManager> boosters)
            : m_Name(std::move(name)), m_Boosters(std::move(boosters)) {}
        const std::string& Tag() const override { return m_Name; }
        bool IsAvailable() const override { return m_Boosters->IsActive(m_Name); }

    private:
        std::string m_Name;
        std::shared_ptr<const GameBoosters::BoosterManager> m_Boosters;
    };

    class BoosterIndicator final : public GameBoosters::IBoosterIndicator {
    public:
        BoosterIndicator(std::string name, std::shared_ptr<GameView::IPopUpHintManager> hints,
                         std::shared_ptr<const GameBoosters::BoosterManager> boosters,
                         std::shared_ptr<GameView::DialogManager> dialogs);

        const std::string& Name() const override { return m_Name; }
        bool IsPaused() const override;
        platform::TimeSpan GetTimeRemain() const override;
        std::uint64_t Revision() const override { return m_Boosters->Revision(); }
        void OnClick(engine::RectTransform* source) override;

    private:
        // Its countdown, found again only when the registry changed; null while unlimited or not
        // granted.
        const GameBoosters::Timer* HeldTimer() const;

        std::string m_Name;
        std::shared_ptr<GameView::IPopUpHintManager> m_Hints;
        std::shared_ptr<const GameBoosters::BoosterManager> m_Boosters;
        std::shared_ptr<GameView::DialogManager> m_Dialogs;
        mutable const GameBoosters::Timer* m_Timer = nullptr;
        mutable std::optional<std::uint64_t> m_HeldRevision;
    };

    class BoosterIndicatorsSet final : public GameBoosters::IBoosterIndicatorsSet {
    public:
        BoosterIndicatorsSet(std::vector<std::shared_ptr<GameBoosters::IBoosterIndicator>> indicators,
                             std::shared_ptr<const GameBoosters::BoosterManager> boosters)
            : m_Indicators(std::move(indicators)), m_Boosters(std::move(boosters)) {}
        std::vector<std::shared_ptr<GameBoosters::IBoosterIndicator>> GetActiveIndicators() const override;
        std::uint64_t Revision() const override { return m_Boosters->Revision(); }

    private:
        std::vector<std::shared_ptr<GameBoosters::IBoosterIndicator>> m_Indicators;
        std::shared_ptr<const GameBoosters::BoosterManager> m_Boosters;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "core/loop/GameLoop.h"
#include "core/money/Balance.h"
#include "core/payments/IncomeBooster.h"
#include "currencies/tickets/TicketsBalance.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "economy/model/BusinessDispatcher.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessBooster.h"
#include "economy/model/IBusinessHandler.h"
#include "economy/model/ICurrencyController.h"
#include "economy/save/BusinessSystemData.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/RecordHandler.h"
#include "util/time/IServerTime.h"
#include "util/time/cooldown/IServerTime.h"

namespace ProjectConfig {

// The businesses: the chain, its day component, records, managers, offline income and analytics.
class BusinessInstaller final : public di::IInstaller {
public:
    // Hands every bound business handler to the dispatcher, in binding order, at start-up.
    class BusinessHandlersInstaller {
    public:
        using Inject = di::Deps<BusinessSystem::BusinessDispatcher,
                                std::vector<std::shared_ptr<BusinessSystem::IBusinessHandler>>>;
        BusinessHandlersInstaller(
            const std::shared_ptr<BusinessSystem::BusinessDispatcher>& dispatcher,
            const std::vector<std::shared_ptr<BusinessSystem::IBusinessHandler>>& handlers);
    };

    // The coins, with a screen update after every change; changes made while updates are held
    // reach the screens as one update of the coins alone when the hold ends.
    class CurrencyController final : public BusinessSystem::ICurrencyController {
    public:
        // Holds the updates for its lifetime.
        class Hold {
        public:
            explicit Hold(CurrencyController& coins) : m_Coins(coins) { ++m_Coins.m_Holds; }
            ~Hold();
            Hold(const Hold&) = delete;
            Hold& operator=(const Hold&) = delete;

        private:
            CurrencyController& m_Coins;
        };

        using Inject = di::Deps<GameCore::Balance, ProjectUtils::UpdateDispatcher>;
        CurrencyController(std::shared_ptr<GameCore::Balance> balance,
                           std::shared_ptr<ProjectUtils::UpdateDispatcher> updates)
            : m_Balance(std::move(balance)), m_Updates(std::move(updates)) {}

        double GetValue() const override { return m_Balance->Value().ToDouble(); }
        void Consume(double value) override;
        void AddCurrency(double value) override;

    private:
        void Changed();

        std::shared_ptr<GameCore::Balance> m_Balance;
        std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates;
        int m_Holds = 0;
        bool m_Pending = false;
    };

    // The game's server clock as the countdowns read it: a plain date and time.
    class ServerTimeAdapter final : public ServerCooldown::IServerTime {
    public:
        using Inject = di::Deps<ProjectUtils::IServerTime>;
        explicit ServerTimeAdapter(std::shared_ptr<const ProjectUtils::IServerTime> time)
            : m_Time(std::move(time)) {}

        bool IsAvailable() const override { return m_Time->IsAvailable(); }
        ServerCooldown::DateTime GetCurrentDateTime() const override {
            return ServerCooldown::DateTime(m_Time->GetCurrentTime().time_since_epoch());
        }

    private:
        std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    };

    // The income boosters and the auto-collect booster "Business".
    class BusinessBooster final : public BusinessSystem::IBusinessBooster {
    public:
        // For its lifetime the income multiplier is the one read when it began: a game day's
        // collections ask the boosters once.
        class DayRates {
        public:
            explicit DayRates(BusinessBooster& booster) : m_Booster(booster) {
                m_Booster.m_DayMultiplier = m_Booster.GetBoosterMultiplier();
            }
            ~DayRates() { m_Booster.m_DayMultiplier.reset(); }
            DayRates(const DayRates&) = delete;
            DayRates& operator=(const DayRates&) = delete;

        private:
            BusinessBooster& m_Booster;
        };

        using Inject =
            di::Deps<di::Optional<GameBoosters::BoosterManager>, di::Optional<PaymentsSystem::IncomeBooster>>;
        BusinessBooster(di::Optional<GameBoosters::BoosterManager> boosters,
                        di::Optional<PaymentsSystem::IncomeBooster> incomeBooster)
            : m_Boosters(std::move(boosters)), m_IncomeBooster(std::move(incomeBooster)) {}

        double GetBoosterMultiplier() const override;
        bool HasAutoCollectBooster() const override;
        bool HasUnlimitedAutoCollectBooster() const override;
        // No tickets for a purchase.
        std::uint32_t GetTicketsReward() const override { return 0; }

    private:
        di::Optional<GameBoosters::BoosterManager> m_Boosters;
        di::Optional<PaymentsSystem::IncomeBooster> m_IncomeBooster;
        std::optional<double> m_DayMultiplier;
    };

    // One game day of every business; the day's collections reach the screens as one update.
    class BusinessGameComponent final : public GameCore::GameLoop::IComponent {
    public:
        using Inject = di::Deps<BusinessSystem::BusinessManager, CurrencyController, BusinessBooster>;
        BusinessGameComponent(std::shared_ptr<BusinessSystem::BusinessManager> manager,
                              std::shared_ptr<CurrencyController> coins,
                              std::shared_ptr<BusinessBooster> booster)
            : m_Manager(std::move(manager)), m_Coins(std::move(coins)), m_Booster(std::move(booster)) {}

        void NextDay(GameCore::Calendar&) override {
            const CurrencyController::Hold hold(*m_Coins);
            const BusinessBooster::DayRates rates(*m_Booster);
            m_Manager->AddDay();
        }

    private:
        std::shared_ptr<BusinessSystem::BusinessManager> m_Manager;
        std::shared_ptr<CurrencyController> m_Coins;
        std::shared_ptr<BusinessBooster> m_Booster;
    };

    // The record "BusinessSystem": the very record the manager works on.
    class BusinessSystemDataSaver final
        : public SaveSystem::RecordHandler<BusinessSystemDataSaver, BusinessSystem::BusinessSystemData> {
    public:
        static constexpr std::string_view SaveKey = "BusinessSystem";

        using Inject = di::Deps<BusinessSystem::BusinessManager>;
        explicit BusinessSystemDataSaver(std::shared_ptr<BusinessSystem::BusinessManager> manager)
            : m_Manager(std::move(manager)) {}

        std::optional<BusinessSystem::BusinessSystemData> GetState() const;
        void SetState(const std::optional<BusinessSystem::BusinessSystemData>& state);
        // A new life starts every business afresh; hard mode without a bankruptcy keeps the mega managers.
        void Restart(const SaveSystem::RestartSettings& settings) override;

    private:
        std::shared_ptr<BusinessSystem::BusinessManager> m_Manager;
    };

    // Tickets for a purchase: none while the reward is off, with an update all the same.
    class BusinessTicketsHandler final : public BusinessSystem::IBusinessHandler {
    public:
        using Inject = di::Deps<BusinessSystem::IBusinessBooster, di::Optional<Tickets::TicketsBalance>,
                                ProjectUtils::UpdateDispatcher>;
        BusinessTicketsHandler(std::shared_ptr<const BusinessSystem::IBusinessBooster> booster,
                               di::Optional<Tickets::TicketsBalance> tickets,
                               std::shared_ptr<ProjectUtils::UpdateDispatcher> updates)
            : m_Booster(std::move(booster)), m_Tickets(std::move(tickets)), m_Updates(std::move(updates)) {}

        void OnBusinessBought(const std::string&) override;
        void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
        void OnManagerBought(const std::string&) override {}
        void OnMegaManagerBought(const std::string&) override {}
        void OnAutoCollectBought() override {}

    private:
        std::shared_ptr<const BusinessSystem::IBusinessBooster> m_Booster;
        di::Optional<Tickets::TicketsBalance> m_Tickets;
        std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates;
    };

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<BusinessSystem::Balance> CreateBalance(di::Container& context);
};

}  // namespace ProjectConfig

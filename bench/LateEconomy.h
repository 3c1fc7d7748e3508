// The late game's economy as a player builds it on top of a long career: every business bought
// with its manager, every car of the collection with its upgrade, a deposit on every row of the
// bank, every investment of the store and every booster running. Each goes through the service
// the game's screens call; only the server clock is the bench's, moved as the countdowns need.
// The clock's reading at the end is kept beside the save, so that a bench starting the game on it
// finds the deposits and boosters still running.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Career.h"
#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/cars/upgrade/CarCooldownActivator.h"
#include "core/money/Balance.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankProcessor.h"
#include "economy/investments/InvestmentsCollection.h"
#include "economy/model/BusinessManager.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/SteppedServerTime.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/BoosterReward.h"
#include "store/activation/StoreItemsManager.h"
#include "util/time/IServerTime.h"

namespace bench {

// What the late economy holds once built.
struct EconomyCounts {
    int Businesses = 0;
    int Managers = 0;
    int Cars = 0;
    int Deposits = 0;
    int Investments = 0;
    int Boosters = 0;

    std::string Text() const {
        return std::to_string(Businesses) + " businesses, " + std::to_string(Managers) + " managers, " +
               std::to_string(Cars) + " cars, " + std::to_string(Deposits) + " deposits, " +
               std::to_string(Investments) + " investments, " + std::to_string(Boosters) + " boosters";
    }
    friend bool operator==(const EconomyCounts&, const EconomyCounts&) = default;
};

inline EconomyCounts CountEconomy(di::Container& project) {
    EconomyCounts counts;
    for (const auto& business : project.Resolve<BusinessSystem::BusinessManager>()->Businesses()) {
        counts.Businesses += business->IsCompleted() ? 1 : 0;
        counts.Managers += business->IsCompleted() && business->HasManager() ? 1 : 0;
    }
    auto cars = project.Resolve<GameCollection::CarsCollection>();
    for (unsigned i = 0; i < cars->TotalItemsCount(); ++i) {
        counts.Cars += cars->IsCollected(i) ? 1 : 0;
    }
    counts.Deposits = static_cast<int>(project.Resolve<BankSystem::Bank>()->OpenedDepositsCount());
    counts.Investments = static_cast<int>(
        project.Resolve<InvestmentsSystem::InvestmentsCollection>()->GetAllActiveInvestments().size());
    counts.Boosters = static_cast<int>(
        project.Resolve<GameBoosters::BoosterManager>()->GetAllActiveLimitedBoosters().size());
    return counts;
}

// The server clock the economy was built on, as kept beside its save.
inline constexpr const char* ServerClockFile = "BenchServerClock.txt";

inline void KeepServerClock(const std::filesystem::path& folder, const ProjectUtils::IServerTime& clock) {
    std::ofstream(folder / ServerClockFile) << clock.GetCurrentTimeStamp() << '\n';
}

// A stepped server clock at the reading kept beside the save (the clock's start without one).
inline std::shared_ptr<ProjectUtils::Testing::SteppedServerTime> KeptServerClock(
    const std::filesystem::path& folder) {
    auto clock = std::make_shared<ProjectUtils::Testing::SteppedServerTime>();
    std::ifstream file(folder / ServerClockFile);
    std::int64_t stamp = 0;
    if (file >> stamp) {
        clock->Advance(static_cast<double>(stamp - clock->GetCurrentTimeStamp()));
    }
    return clock;
}

// How long the boosters and deposits of the late economy outlast the save: longer than any bench
// runs the server clock.
constexpr std::uint32_t BoosterDays = 365;

class EconomyBuilder {
public:
    EconomyBuilder(ProjectUtils::Testing::HeadlessGame& game, ProjectUtils::Testing::SteppedServerTime& clock,
                   Career& career)
        : m_Game(game), m_Clock(clock), m_Career(career), m_Project(game.Game->GetContexts().Project()) {}

    // Everything at once, in the order a player reaches it; throws when a step did not take.
    void Build() {
        BuyBusinesses();
        BuyCars();
        OpenDeposits();
        BuyInvestments();
        StartBoosters();
    }

    void BuyBusinesses() {
        auto manager = m_Project.Resolve<BusinessSystem::BusinessManager>();
        for (const auto& business : manager->Businesses()) {
            // A business's countdown starts once the one before it is bought.
            for (int minute = 0;
                 minute < 24 * 60 && business->Status() != BusinessSystem::BusinessStatus::Unlocked &&
                 business->Status() != BusinessSystem::BusinessStatus::Bought;
                 ++minute) {
                m_Clock.Advance(60.0);
                m_Game.Tick();
            }
            m_Career.Provide();
            business->TryToBuyBusiness();
            business->TryToHireManager();
            m_Game.Tick();
            if (!business->IsCompleted() || !business->HasManager()) {
                throw std::runtime_error("the business " + business->Name() +
                                         " was not bought with its manager");
            }
        }
    }

    // The base cars for coins; each upgrade for coins through its countdown on the server clock,
    // then collected as the finished upgrade.
    void BuyCars() {
        auto cars = m_Project.Resolve<GameCollection::CarsCollection>();
        auto activator = m_Project.Resolve<GameCollection::CarsCollectionActivator>();
        auto upgrades = m_Project.Resolve<GameCollection::CarCooldownActivator>();
        auto cooldown = m_Project.Resolve<GameCollection::CarCooldown>();
        auto coins = m_Project.Resolve<GameCore::Balance>();
        for (const auto& car : cars->Get2DCollection()) {
            m_Career.Provide();
            coins->Spend(car->GetBuyCost());
            activator->Collect(car, GameCollection::Source::Coins);
        }
        for (const auto& car : cars->Get3DCollection()) {
            m_Career.Provide();
            if (!upgrades->ActivateForCoins(*car)) {
                throw std::runtime_error("the upgrade " + car->Name() + " did not start");
            }
            m_Clock.Advance(std::chrono::duration<double>(car->Cooldown()).count() + 1.0);
            m_Game.Tick();
            cooldown->Stop();
            activator->Collect(car, GameCollection::Source::Coins);
            m_Game.Tick();
        }
    }

    // Coins on every row, each a tenth of the balance.
    void OpenDeposits() {
        auto bank = m_Project.Resolve<BankSystem::Bank>();
        auto processor = m_Project.Resolve<BankSystem::BankProcessor>();
        auto coins = m_Project.Resolve<GameCore::Balance>();
        for (const auto& conditions : bank->GetAllConditions()) {
            m_Career.Provide();
            const ProjectUtils::BigNumber amount = coins->Value() / ProjectUtils::BigNumber(10);
            if (!processor->Open(conditions->Name(), {BankSystem::Currency::Coins(amount)})) {
                throw std::runtime_error("no deposit opened on " + conditions->Name());
            }
        }
        m_Game.Tick();
    }

    // Every investment of the balance table, as the store grants it.
    void BuyInvestments() {
        auto store = m_Project.Resolve<StoreItemsActivation::StoreItemsManager>();
        std::ifstream file(std::filesystem::path(LIFESIM_DATA_DIR) / "Balance" / "Investments.csv");
        std::string line;
        std::getline(file, line);
        while (std::getline(file, line)) {
            store->Activate(line.substr(0, line.find(',')));
            m_Game.Tick();
        }
    }

    void StartBoosters() {
        auto rewards = m_Project.Resolve<RewardSystem::RewardConsumer>();
        for (std::string_view booster : GameBoosters::BoosterNames::GetAllBoosters()) {
            rewards->Consume(
                RewardSystem::BoosterReward(std::string(booster), ProjectUtils::Duration::Days(BoosterDays)));
        }
        m_Game.Tick();
    }

private:
    ProjectUtils::Testing::HeadlessGame& m_Game;
    ProjectUtils::Testing::SteppedServerTime& m_Clock;
    Career& m_Career;
    di::Container& m_Project;
};

}  // namespace bench

#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "collections/pets/model/PetsCollection.h"
#include "collections/pets/model/PetsDispatcher.h"
#include "core/payments/IPayment.h"
#include "core/payments/IPaymentsList.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/IGameTimer.h"
#include "core/scheduler/IGameTimerHandler.h"
#include "core/welfare/IWelfareDynamic.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/IReward.h"
#include "values/BigNumber.h"

namespace PetsSystem {

enum class PetsEffectType : std::int32_t {
    Health = 0,
    Happiness = 1,
    LifeTime = 2,
    Coins = 3,
    Stars = 4,
    Tickets = 5,
};

// One pet's effect at level 1, given for every period of game months; the screens print it.
class IPetsEffectInfo {
public:
    virtual ~IPetsEffectInfo() = default;
    virtual const std::string& PetName() const = 0;
    virtual PetsEffectType EffectType() const = 0;
    virtual std::uint32_t EffectValue() const = 0;
    virtual std::uint32_t EffectPeriod() const = 0;
};

// A fed pet's share of a welfare value's monthly change, growing with its level.
class PetsWelfareDynamic final : public GameCore::IWelfareDynamic {
public:
    PetsWelfareDynamic(GameCore::WelfareType type, PetPtr pet, double perMonthValue);

    GameCore::WelfareType Type() const override { return m_Type; }
    double GetPerMonthValue() const override;

private:
    GameCore::WelfareType m_Type;
    PetPtr m_Pet;
    double m_PerMonthValue;
};

// A fed pet's monthly income, growing with its level.
class PetsPayment final : public PaymentsSystem::IPayment {
public:
    PetsPayment(PetPtr pet, ProjectUtils::BigNumber value);

    const std::string& Name() const override { return m_Pet->Name(); }
    GameCore::GameDate SinceDate() const override { return GameCore::MinGameDate; }
    std::chrono::days Period() const override { return std::chrono::days(30); }
    ProjectUtils::BigNumber GetValue() const override;
    bool IsActive() const { return m_Pet->IsFed(); }

private:
    PetPtr m_Pet;
    ProjectUtils::BigNumber m_Value;
};

// The monthly income "Pets": the payments of the pets fed when it is asked.
class PetsIncomeList final : public PaymentsSystem::IPaymentsList {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<PetsPayment>>>;
    explicit PetsIncomeList(std::vector<std::shared_ptr<PetsPayment>> payments)
        : m_Payments(std::move(payments)) {}

    PaymentsSystem::PaymentType Type() const override { return PaymentsSystem::PaymentType::MonthlyIncome; }
    const std::string& Category() const override;
    ProjectUtils::BigNumber GetTotalValue() const override;
    std::vector<PaymentsSystem::PaymentPtr> GetPayments() const override;

private:
    std::vector<std::shared_ptr<PetsPayment>> m_Payments;
};

// The periodic rewards of pets: what a number of fed months earns.
class IPetsRewardCounter {
public:
    virtual ~IPetsRewardCounter() = default;
    virtual bool HasReward(const std::string& petName) const = 0;
    // 0 for a pet without a periodic reward.
    virtual std::uint32_t GetPeriods(const std::string& petName) const = 0;
    // Null for a pet without a periodic reward.
    virtual RewardSystem::RewardPtr EvaluateReward(const std::string& petName, std::uint32_t petLvl,
                                                   std::uint32_t charges) const = 0;
};

// The game-month timer of one pet: months count while it is fed.
class PetGameTimer final : public GameCore::IGameTimer {
public:
    PetGameTimer(PetPtr pet, std::uint32_t periodsCount)
        : m_Pet(std::move(pet)), m_PeriodsCount(periodsCount) {}

    const std::string& Name() const override { return m_Pet->Name(); }
    std::uint32_t PeriodsCount() const override { return m_PeriodsCount; }
    bool IsActive() const override { return m_Pet->IsFed(); }
    std::uint32_t PetLevel() const { return m_Pet->Level(); }

private:
    PetPtr m_Pet;
    std::uint32_t m_PeriodsCount;
};

// Grants a pet's periodic reward when its timer fires.
class PetGameTimerHandler final : public GameCore::IGameTimerHandler {
public:
    using Inject = di::Deps<IPetsRewardCounter, RewardSystem::RewardConsumer>;
    PetGameTimerHandler(std::shared_ptr<const IPetsRewardCounter> counter,
                        const std::shared_ptr<RewardSystem::RewardConsumer>& consumer);

    std::type_index TimerType() const override { return typeid(PetGameTimer); }
    void Fire(GameCore::IGameTimer& timer, std::uint32_t chargesCount) override;

private:
    std::shared_ptr<const IPetsRewardCounter> m_RewardCounter;
    // The consumer reaches the game loop whose scheduler holds this handler: held weakly.
    std::weak_ptr<RewardSystem::RewardConsumer> m_RewardConsumer;
};

// Puts the owned pets' timers into the game scheduler.
class PetsTimersScheduler {
public:
    using Inject = di::Deps<PetsCollection, GameCore::GameScheduler, IPetsRewardCounter>;
    PetsTimersScheduler(std::shared_ptr<const PetsCollection> collection,
                        std::shared_ptr<GameCore::GameScheduler> scheduler,
                        std::shared_ptr<const IPetsRewardCounter> counter);

    void ScheduleTimers();
    void ScheduleTimerIfNeeded(const std::string& name);

private:
    void Schedule(const PetPtr& pet);

    std::shared_ptr<const PetsCollection> m_Collection;
    std::shared_ptr<GameCore::GameScheduler> m_Scheduler;
    std::shared_ptr<const IPetsRewardCounter> m_RewardCounter;
};

// The timers follow every load, new life and first level.
class PetsTimersSchedulerController final : public SaveSystem::IPostSaveHandler, public IPetsHandler {
public:
    using Inject = di::Deps<PetsTimersScheduler>;
    explicit PetsTimersSchedulerController(std::shared_ptr<PetsTimersScheduler> scheduler)
        : m_Scheduler(std::move(scheduler)) {}

    void OnLoaded() override { m_Scheduler->ScheduleTimers(); }
    void OnRestarted() override { m_Scheduler->ScheduleTimers(); }
    void OnPetCollected(const std::string& name, std::uint32_t level, SourceType) override {
        if (level == 1) {
            m_Scheduler->ScheduleTimerIfNeeded(name);
        }
    }
    void OnSkinCollected(const std::string&, const std::string&, SourceType) override {}

private:
    std::shared_ptr<PetsTimersScheduler> m_Scheduler;
};

}  // namespace PetsSystem

/*
 * Connects held investments to the game's payments, welfare and timers. For each of the three, a
 * worker reads the collection and the library, and a small controller drives it on level gains and
 * again after a load or a restart. Payments and timers are set up when a name reaches level 1 and
 * follow its level from then on, while welfare is summed anew on each gain. The payments list and
 * the welfare dynamics only read what a worker has stored, so they must share that worker with its
 * controller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/payments/IPaymentsList.h"
#include "core/payments/InvestmentsPayment.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/IGameTimer.h"
#include "core/scheduler/IGameTimerHandler.h"
#include "core/welfare/IWelfareDynamic.h"
#include "di/Deps.h"
#include "economy/investments/InvestmentsActivator.h"
#include "economy/investments/InvestmentsCollection.h"
#include "economy/investments/InvestmentsLibrary.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/IReward.h"

namespace InvestmentsSystem {

// Only these rows act: income, health and happiness every month, tickets every few months.
bool ActsAsMonthly(const InvestmentInfo& info, EffectType effect);

// The monthly coins of one income investment; its value follows the level.
class InvestmentPayment final : public PaymentsSystem::InvestmentsPayment {
public:
    // The payment keeps no level of its own, only the collection to ask, so a gain from level 1 to
    // 2 doubles its value without a new payment.
    InvestmentPayment(InvestmentInfoPtr info, std::shared_ptr<const InvestmentsCollection> collection)
        : m_Info(std::move(info)), m_Collection(std::move(collection)) {}

    const std::string& Name() const override { return m_Info->Name; }
    const std::string& InvestmentCategory() const override { return m_Info->Category; }
    GameCore::GameDate SinceDate() const override { return GameCore::MinGameDate; }
    // Fixed at 30 days, as only rows with a period of 1 get a payment from the builder.
    std::chrono::days Period() const override { return std::chrono::days(30); }
    ProjectUtils::BigNumber GetValue() const override;

private:
    InvestmentInfoPtr m_Info;
    std::shared_ptr<const InvestmentsCollection> m_Collection;
};

// Holds the payments that InvestmentsPaymentsList sums and hands out. Once added, a payment leaves
// only when BuildPayments clears the list; one whose level has dropped to 0 is worth 0 until then.
class InvestmentsPaymentsBuilder {
public:
    using Inject = di::Deps<InvestmentsCollection, InvestmentsLibrary>;
    InvestmentsPaymentsBuilder(std::shared_ptr<InvestmentsCollection> collection,
                               std::shared_ptr<const InvestmentsLibrary> library)
        : m_Collection(std::move(collection)), m_Library(std::move(library)) {}

    void BuildPayments();
    // Does not look for a payment of the same name, so the caller has to ask once per name between
    // two builds.
    void AddPaymentIfNeeded(const std::string& name);
    const std::vector<PaymentsSystem::PaymentPtr>& GetPayments() const { return m_Payments; }

private:
    std::shared_ptr<InvestmentsCollection> m_Collection;
    std::shared_ptr<const InvestmentsLibrary> m_Library;
    std::vector<PaymentsSystem::PaymentPtr> m_Payments;
};

// The monthly income "Investment".
class InvestmentsPaymentsList final : public PaymentsSystem::IPaymentsList {
public:
    using Inject = di::Deps<InvestmentsPaymentsBuilder>;
    explicit InvestmentsPaymentsList(std::shared_ptr<const InvestmentsPaymentsBuilder> builder)
        : m_Builder(std::move(builder)) {}

    PaymentsSystem::PaymentType Type() const override { return PaymentsSystem::PaymentType::MonthlyIncome; }
    const std::string& Category() const override;
    ProjectUtils::BigNumber GetTotalValue() const override;
    // A copy of the list, so a caller may keep it across a rebuild; the payments themselves are
    // shared.
    std::vector<PaymentsSystem::PaymentPtr> GetPayments() const override { return m_Builder->GetPayments(); }

private:
    std::shared_ptr<const InvestmentsPaymentsBuilder> m_Builder;
};

// Keeps the builder's list in step with the levels. One payment is added at the first level, and
// the whole list is built again after a load or a restart, where many levels can change without
// OnActivate.
class InvestmentsPaymentsController final : public IInvestmentsHandler, public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<InvestmentsPaymentsBuilder>;
    explicit InvestmentsPaymentsController(std::shared_ptr<InvestmentsPaymentsBuilder> builder)
        : m_Builder(std::move(builder)) {}

    void OnActivate(const std::string& name, std::uint32_t lvl) override {
        // Later levels need nothing here, as the payment reads the level itself; adding one at
        // level 2 would count the investment twice.
        if (lvl == 1) {
            m_Builder->AddPaymentIfNeeded(name);
        }
    }
    void OnLoaded() override { m_Builder->BuildPayments(); }
    void OnRestarted() override { m_Builder->BuildPayments(); }

private:
    std::shared_ptr<InvestmentsPaymentsBuilder> m_Builder;
};

// Health and happiness a month from the held levels.
class InvestmentsWelfare {
public:
    using Inject = di::Deps<InvestmentsCollection, InvestmentsLibrary>;
    InvestmentsWelfare(std::shared_ptr<InvestmentsCollection> collection,
                       std::shared_ptr<const InvestmentsLibrary> library)
        : m_Collection(std::move(collection)), m_Library(std::move(library)) {}

    // Must run after each level change; until then the getters return the earlier sums.
    void CalculatePerMonthValues();
    double HealthPerMonthValue() const { return m_Health; }
    double HappinessPerMonthValue() const { return m_Happiness; }

private:
    std::shared_ptr<InvestmentsCollection> m_Collection;
    std::shared_ptr<const InvestmentsLibrary> m_Library;
    // Sums of the last calculation, 0 before the first.
    double m_Health = 0.0;
    double m_Happiness = 0.0;
};

// Offers one half of InvestmentsWelfare under the matching welfare type. Any type other than
// Health would read happiness, so the template suits only the two types named below it.
template <GameCore::WelfareType TType>
class InvestmentsWelfareDynamic final : public GameCore::IWelfareDynamic {
public:
    using Inject = di::Deps<InvestmentsWelfare>;
    explicit InvestmentsWelfareDynamic(std::shared_ptr<const InvestmentsWelfare> welfare)
        : m_Welfare(std::move(welfare)) {}

    GameCore::WelfareType Type() const override { return TType; }
    double GetPerMonthValue() const override {
        return TType == GameCore::WelfareType::Health ? m_Welfare->HealthPerMonthValue()
                                                      : m_Welfare->HappinessPerMonthValue();
    }

private:
    std::shared_ptr<const InvestmentsWelfare> m_Welfare;
};

using HealthInvestmentsWelfareDynamic = InvestmentsWelfareDynamic<GameCore::WelfareType::Health>;
using HappinessInvestmentsWelfareDynamic = InvestmentsWelfareDynamic<GameCore::WelfareType::Happiness>;

// Recalculates on each level, not only the first: the welfare sums are stored, so a step from
// level 1 to 2 would otherwise go unseen.
class InvestmentsWelfareController final : public IInvestmentsHandler, public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<InvestmentsWelfare>;
    explicit InvestmentsWelfareController(std::shared_ptr<InvestmentsWelfare> welfare)
        : m_Welfare(std::move(welfare)) {}

    void OnActivate(const std::string&, std::uint32_t) override { m_Welfare->CalculatePerMonthValues(); }
    void OnLoaded() override { m_Welfare->CalculatePerMonthValues(); }
    void OnRestarted() override { m_Welfare->CalculatePerMonthValues(); }

private:
    std::shared_ptr<InvestmentsWelfare> m_Welfare;
};

// The game-month timer of one tickets investment.
class InvestmentsGameTimer final : public GameCore::IGameTimer {
public:
    InvestmentsGameTimer(InvestmentInfoPtr info, std::shared_ptr<const InvestmentsCollection> collection)
        : m_Info(std::move(info)), m_Collection(std::move(collection)) {}

    const std::string& Name() const override { return m_Info->Name; }
    std::uint32_t PeriodsCount() const override { return m_Info->PeriodsCount; }
    // Follows the level, so a timer whose investment falls back to 0 reports itself inactive
    // without being told.
    bool IsActive() const override { return Level() > 0; }
    // Read afresh at each call, so all charges of one firing are paid at the level held then.
    std::uint32_t Level() const { return m_Collection->GetLevel(m_Info->Name); }
    const InvestmentInfoPtr& Info() const { return m_Info; }

private:
    InvestmentInfoPtr m_Info;
    std::shared_ptr<const InvestmentsCollection> m_Collection;
};

class InvestmentsRewardCounter {
public:
    // Tickets for the periods passed at the level; nothing for any other row.
    RewardSystem::RewardPtr GetReward(const InvestmentInfo& info, std::uint32_t lvl,
                                      std::uint32_t chargesCount) const;
};

// Pays out a fired timer: the counter turns its row, current level and charges into a reward,
// which goes to the consumer.
class InvestmentsGameTimerHandler final : public GameCore::IGameTimerHandler {
public:
    using Inject = di::Deps<InvestmentsRewardCounter, RewardSystem::RewardConsumer>;
    InvestmentsGameTimerHandler(std::shared_ptr<const InvestmentsRewardCounter> counter,
                                const std::shared_ptr<RewardSystem::RewardConsumer>& consumer)
        : m_Counter(std::move(counter)), m_Consumer(consumer) {}

    std::type_index TimerType() const override { return typeid(InvestmentsGameTimer); }
    void Fire(GameCore::IGameTimer& timer, std::uint32_t chargesCount) override;

private:
    std::shared_ptr<const InvestmentsRewardCounter> m_Counter;
    // The consumer reaches the game loop whose scheduler holds this handler: held weakly.
    std::weak_ptr<RewardSystem::RewardConsumer> m_Consumer;
};

// Starts timers for the names whose row gives tickets. It keeps no list of them; they are handed
// to the scheduler.
class InvestmentsTimersScheduler {
public:
    using Inject = di::Deps<InvestmentsCollection, InvestmentsLibrary, GameCore::GameScheduler>;
    InvestmentsTimersScheduler(std::shared_ptr<InvestmentsCollection> collection,
                               std::shared_ptr<const InvestmentsLibrary> library,
                               std::shared_ptr<GameCore::GameScheduler> scheduler)
        : m_Collection(std::move(collection)),
          m_Library(std::move(library)),
          m_Scheduler(std::move(scheduler)) {}

    void ScheduleTimers();
    // The name's level is not checked here; the callers pass only held ones.
    void ScheduleTimerIfNeeded(const std::string& name);

private:
    std::shared_ptr<InvestmentsCollection> m_Collection;
    std::shared_ptr<const InvestmentsLibrary> m_Library;
    std::shared_ptr<GameCore::GameScheduler> m_Scheduler;
};

class InvestmentsTimersSchedulerController final : public IInvestmentsHandler,
                                                   public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<InvestmentsTimersScheduler>;
    explicit InvestmentsTimersSchedulerController(std::shared_ptr<InvestmentsTimersScheduler> scheduler)
        : m_Scheduler(std::move(scheduler)) {}

    void OnActivate(const std::string& name, std::uint32_t lvl) override {
        // The timer made at the first level reads later ones itself, so further levels need no
        // start of their own.
        if (lvl == 1) {
            m_Scheduler->ScheduleTimerIfNeeded(name);
        }
    }
    void OnLoaded() override { m_Scheduler->ScheduleTimers(); }
    void OnRestarted() override { m_Scheduler->ScheduleTimers(); }

private:
    std::shared_ptr<InvestmentsTimersScheduler> m_Scheduler;
};

}  // namespace InvestmentsSystem

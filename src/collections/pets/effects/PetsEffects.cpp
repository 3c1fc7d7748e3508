/*
 * Turns the current state of pets into welfare changes, monthly income and periodic rewards. The
 * effects hold the pet itself and read its level and fed state when asked, so they need no
 * rebuilding as it grows or goes hungry. Periodic rewards take two steps: PetsTimersScheduler
 * starts a PetGameTimer for a collected pet that has a reward, and PetGameTimerHandler turns the
 * charges of a fired timer into a reward for the consumer. Both steps look the reward up by pet
 * name in an IPetsRewardCounter.
 */
#include "collections/pets/effects/PetsEffects.h"

#include <utility>

#include "core/payments/PaymentsCategory.h"
#include "values/Assert.h"

namespace PetsSystem {

PetsWelfareDynamic::PetsWelfareDynamic(GameCore::WelfareType type, PetPtr pet, double perMonthValue)
    : m_Type(type), m_Pet(std::move(pet)), m_PerMonthValue(perMonthValue) {
    DebugUtils::Assert::IsNotNull(m_Pet);
    // Zero and negative values fail here: this effect can raise welfare but not lower it.
    DebugUtils::Assert::IsTrue(m_PerMonthValue > 0.0);
}

// A value of 2.0 at level 3 gives 6.0, and 0.0 once the pet is hungry.
double PetsWelfareDynamic::GetPerMonthValue() const {
    return m_Pet->IsFed() ? m_PerMonthValue * m_Pet->Level() : 0.0;
}

PetsPayment::PetsPayment(PetPtr pet, ProjectUtils::BigNumber value) : m_Pet(std::move(pet)), m_Value(value) {
    DebugUtils::Assert::IsNotNull(m_Pet);
}

// Ignores hunger: callers must ask IsActive first, as PetsIncomeList does.
ProjectUtils::BigNumber PetsPayment::GetValue() const {
    return m_Value * ProjectUtils::BigNumber(static_cast<double>(m_Pet->Level()));
}

const std::string& PetsIncomeList::Category() const {
    // Static because the caller gets a reference that must outlive the call.
    static const std::string category = PaymentsSystem::PaymentsCategory::Pets;
    return category;
}

// Uses the same filter as GetPayments, so the total matches the payments listed at that moment.
ProjectUtils::BigNumber PetsIncomeList::GetTotalValue() const {
    ProjectUtils::BigNumber total;
    for (const auto& payment : m_Payments) {
        if (payment->IsActive()) {
            total = total + payment->GetValue();
        }
    }
    return total;
}

std::vector<PaymentsSystem::PaymentPtr> PetsIncomeList::GetPayments() const {
    std::vector<PaymentsSystem::PaymentPtr> payments;
    for (const auto& payment : m_Payments) {
        if (payment->IsActive()) {
            payments.push_back(payment);
        }
    }
    return payments;
}

PetGameTimerHandler::PetGameTimerHandler(std::shared_ptr<const IPetsRewardCounter> counter,
                                         const std::shared_ptr<RewardSystem::RewardConsumer>& consumer)
    : m_RewardCounter(std::move(counter)), m_RewardConsumer(consumer) {
    DebugUtils::Assert::IsNotNull(m_RewardCounter);
}

// The level is read at firing, so months counted at a lower level are paid at the present one. If
// the consumer is already gone, the charges pass without a reward.
void PetGameTimerHandler::Fire(GameCore::IGameTimer& timer, std::uint32_t chargesCount) {
    const auto* petTimer = dynamic_cast<const PetGameTimer*>(&timer);
    const auto consumer = m_RewardConsumer.lock();
    if (petTimer == nullptr || !consumer) {
        return;
    }
    if (const RewardSystem::RewardPtr reward =
            m_RewardCounter->EvaluateReward(petTimer->Name(), petTimer->PetLevel(), chargesCount)) {
        consumer->Consume(reward);
    }
}

PetsTimersScheduler::PetsTimersScheduler(std::shared_ptr<const PetsCollection> collection,
                                         std::shared_ptr<GameCore::GameScheduler> scheduler,
                                         std::shared_ptr<const IPetsRewardCounter> counter)
    : m_Collection(std::move(collection)),
      m_Scheduler(std::move(scheduler)),
      m_RewardCounter(std::move(counter)) {
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Scheduler);
    DebugUtils::Assert::IsNotNull(m_RewardCounter);
}

void PetsTimersScheduler::ScheduleTimers() {
    for (const PetPtr& pet : m_Collection->GetAllCollectedPets()) {
        Schedule(pet);
    }
}

void PetsTimersScheduler::ScheduleTimerIfNeeded(const std::string& name) {
    if (const PetPtr pet = m_Collection->GetPet(name); pet && pet->IsCollected()) {
        Schedule(pet);
    }
}

// The check keeps pets without a periodic reward, whose period would be 0, out of the scheduler.
void PetsTimersScheduler::Schedule(const PetPtr& pet) {
    if (m_RewardCounter->HasReward(pet->Name())) {
        m_Scheduler->Start(std::make_shared<PetGameTimer>(pet, m_RewardCounter->GetPeriods(pet->Name())));
    }
}

}  // namespace PetsSystem

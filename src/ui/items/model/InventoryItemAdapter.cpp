/*
 * Answers a cell by asking the resolver, requirement, booster and timer anew on each call.
 * GetState ranks the conditions into one state, and GetPayment uses that state to choose which
 * part of the stored payment to show; jobs leave GetPayment before the state is asked.
 */
#include "ui/items/model/InventoryItemAdapter.h"

#include "core/items/ItemsCategory.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsViewIntegration {

using ItemsView::InventoryItem;
using ItemsView::Payment;
using ItemsView::PaymentType;

InventoryItemAdapter::InventoryItemAdapter(std::string name, std::string category, Payment payment,
                                           std::vector<RequirementsView::RequirementPtr> requirements,
                                           ItemsRequirements::RequirementPtr requirement,
                                           std::shared_ptr<const GameCore::ItemsStateResolver> stateResolver,
                                           std::shared_ptr<const PaymentsSystem::IncomeBooster> incomeBooster,
                                           std::shared_ptr<TimerView::ITimer> timer)
    : InventoryItem(std::move(name), std::move(category)),
      m_Payment(payment),
      m_Requirements(std::move(requirements)),
      m_Requirement(std::move(requirement)),
      m_StateResolver(std::move(stateResolver)),
      m_IncomeBooster(std::move(incomeBooster)),
      m_Timer(std::move(timer)) {
    // Both are used below without a check, while the booster and the timer may be null.
    DebugUtils::Assert::IsNotNull(m_Requirement);
    DebugUtils::Assert::IsNotNull(m_StateResolver);
}

InventoryItem::State InventoryItemAdapter::GetState() const {
    // The first match wins: a held item with an available speed-up is SpeedUp, not Active, and a
    // premium item that is also locked is Premium.
    if (auto speedUp = SpeedUp(); speedUp != nullptr && speedUp->IsAvailable()) {
        return State::SpeedUp;
    }
    if (m_StateResolver->IsActive(Name())) {
        return State::Active;
    }
    if (m_StateResolver->IsPremium(Name())) {
        return State::Premium;
    }
    if (m_StateResolver->IsLocked(Name())) {
        return State::Locked;
    }
    return m_Requirement->IsFullFilled() ? State::Available : State::NotAvailable;
}

bool InventoryItemAdapter::IsHidden() const {
    // An item the resolver hides is shown again once its requirement is met.
    return m_StateResolver->IsHidden(Name()) && !m_Requirement->IsFullFilled();
}

std::shared_ptr<TimerView::ISpeedUp> InventoryItemAdapter::SpeedUp() const {
    // Null both without a timer and for a timer that is no ISpeedUp.
    return std::dynamic_pointer_cast<TimerView::ISpeedUp>(m_Timer);
}

Payment InventoryItemAdapter::GetPayment() const {
    if (Category() == ItemsDefinition::ItemsCategory::Job) {
        // A base of 200 with a multiplier of 1.5 shows an income of 300; the one-time part and the
        // term are dropped.
        double multiplier =
            m_IncomeBooster ? m_IncomeBooster->GetMultiplier(ItemsDefinition::ItemsCategory::Job) : 1.0;
        return Payment(PaymentType::Income, ProjectUtils::BigNumber(0),
                       m_Payment.MonthlyPart.Value * multiplier, 0);
    }
    switch (GetState()) {
        case State::Active:
        case State::SpeedUp:
            return m_Payment.TakeMonthlyPart();
        case State::Premium:
            // With 100 a month, a term of 12 shows nothing to pay, and a term of 0 shows the 100.
            return m_Payment.HasDuration() ? Payment::Free : m_Payment.TakeMonthlyPart();
        case State::Locked:
            return Payment::Free;
        case State::Available:
        case State::NotAvailable:
            break;
    }
    return m_Payment;
}

}  // namespace ItemsViewIntegration

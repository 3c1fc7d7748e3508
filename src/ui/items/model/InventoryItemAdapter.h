/*
 * Joins one item's fixed data, such as its base payment and the requirements to show, with the
 * shared services that know its present state. The constructor takes everything and the methods
 * only read, so one object can serve a cell over many refreshes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/payments/IncomeBooster.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/requirements/IRequirement.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Payment.h"
#include "ui/items/requirements/IRequirement.h"
#include "ui/items/timers/ISpeedUp.h"
#include "ui/items/timers/ITimer.h"

namespace ItemsViewIntegration {

// A job, course or inventory item as its cell sees it; every answer is read live.
class InventoryItemAdapter final : public ItemsView::InventoryItem {
public:
    InventoryItemAdapter(std::string name, std::string category, ItemsView::Payment payment,
                         std::vector<RequirementsView::RequirementPtr> requirements,
                         ItemsRequirements::RequirementPtr requirement,
                         std::shared_ptr<const GameCore::ItemsStateResolver> stateResolver,
                         std::shared_ptr<const PaymentsSystem::IncomeBooster> incomeBooster,
                         std::shared_ptr<TimerView::ITimer> timer);

    State GetState() const override;
    std::vector<RequirementsView::RequirementPtr> GetRequirements() const override { return m_Requirements; }
    bool IsHidden() const override;
    std::shared_ptr<TimerView::ITimer> Timer() const override { return m_Timer; }
    std::shared_ptr<TimerView::ISpeedUp> SpeedUp() const override;
    ItemsView::Payment GetPayment() const override;

    // The single requirement that decides between Available and NotAvailable; the list from
    // GetRequirements plays no part in the state.
    const ItemsRequirements::RequirementPtr& Requirement() const { return m_Requirement; }

private:
    // The unboosted payment, from which GetPayment derives what is shown.
    ItemsView::Payment m_Payment;
    std::vector<RequirementsView::RequirementPtr> m_Requirements;
    // Must not be null, since GetState and IsHidden dereference it.
    ItemsRequirements::RequirementPtr m_Requirement;
    std::shared_ptr<const GameCore::ItemsStateResolver> m_StateResolver;
    // Null counts as a multiplier of 1.
    std::shared_ptr<const PaymentsSystem::IncomeBooster> m_IncomeBooster;
    // Null means no timer. SpeedUp casts this same object, so it can serve as both.
    std::shared_ptr<TimerView::ITimer> m_Timer;
};

}  // namespace ItemsViewIntegration

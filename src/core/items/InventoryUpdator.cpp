#include "core/items/InventoryUpdator.h"

#include <utility>

#include "core/items/IInventoryItem.h"
#include "core/items/ITemporalItem.h"
#include "values/Assert.h"

namespace GameCore {

InventoryUpdator::InventoryUpdator(std::shared_ptr<const IExperience> experience,
                                   std::shared_ptr<const Inventory> source,
                                   std::shared_ptr<InventoryGroup> target)
    : m_Experience(std::move(experience)), m_Source(std::move(source)), m_Target(std::move(target)) {
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsNotNull(m_Source);
    DebugUtils::Assert::IsNotNull(m_Target);
    DoUpdate();
}

void InventoryUpdator::DoUpdate() {
    m_Target->Main.Clear();
    m_Target->Temporal.Clear();
    for (InventoryItemPtr& item : m_Source->GetAllItems()) {
        const auto* temporal = dynamic_cast<const ITemporalItem*>(item.get());
        if (temporal && m_Experience->GetPeriods(item->Name()) < temporal->Duration()) {
            m_Target->Temporal.AddItem(std::move(item));
        } else {
            m_Target->Main.AddItem(std::move(item));
        }
    }
}

}  // namespace GameCore

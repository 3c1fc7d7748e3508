/*
 * Sorts held items into courses in progress and the rest, in two passes over the source. The first
 * notes each item's address and side in m_Next; if that equals the last split, nothing is touched,
 * otherwise the second refills both target inventories from it.
 */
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
    m_Next.clear();
    m_Source->ForEachItem([this](const InventoryItemPtr& item) {
        const ITemporalItem* temporal = item->AsTemporal();
        // With a Duration of 6, a course at 5 periods goes to Temporal and at 6 to Main.
        m_Next.emplace_back(item.get(),
                            temporal && m_Experience->GetPeriods(item->Name()) < temporal->Duration());
    });
    // The split holds the items it was made of, so an address seen again is the same item; only
    // this writes the split.
    if (m_Split && m_Next == *m_Split) {
        return;
    }
    m_Target->Main.Clear();
    m_Target->Temporal.Clear();
    // Pairs each item with its note, which holds because both walks follow the same order over an
    // unchanged source.
    std::size_t i = 0;
    m_Source->ForEachItem([this, &i](const InventoryItemPtr& item) {
        (m_Next[i++].second ? m_Target->Temporal : m_Target->Main).AddItem(item);
    });
    if (m_Split) {
        // Swapping keeps both buffers for reuse by the next post.
        std::swap(*m_Split, m_Next);
    } else {
        m_Split = std::move(m_Next);
        m_Next = {};
    }
}

}  // namespace GameCore

/*
 * Stores the three shared parts of a live service and asserts each of them once, since the getters
 * in the header dereference them without a check of their own.
 */
#include "collections/welfare/system/Item.h"

#include <utility>

#include "values/Assert.h"

namespace WelfareSystem {

Item::Item(WelfareItems::ItemPtr item, std::shared_ptr<const GameCore::LifeTime> lifeTime,
           std::shared_ptr<const IItemCostCounter> costCounter)
    : m_Item(std::move(item)), m_LifeTime(std::move(lifeTime)), m_CostCounter(std::move(costCounter)) {
    DebugUtils::Assert::IsNotNull(m_Item);
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsNotNull(m_CostCounter);
}

}  // namespace WelfareSystem

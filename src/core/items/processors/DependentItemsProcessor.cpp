/*
 * Mirrors the held items that have dependencies into the shared dependency set, keyed by item
 * name; other items pass without effect.
 */
#include "core/items/processors/DependentItemsProcessor.h"

#include <memory>
#include <utility>

#include "core/items/IDependencySet.h"
#include "core/items/IDependentItem.h"
#include "core/items/IItem.h"
#include "values/Assert.h"

namespace GameCore {

DependentItemsProcessor::DependentItemsProcessor(std::shared_ptr<IDependencySet> dependency)
    : m_Dependency(std::move(dependency)) {
    DebugUtils::Assert::IsNotNull(m_Dependency.get());
}

void DependentItemsProcessor::Activate(const ItemPtr& item) {
    if (const auto dependent = std::dynamic_pointer_cast<const IDependentItem>(item)) {
        m_Dependency->Add(item->Name(), dependent->GetDependencies());
    }
}

void DependentItemsProcessor::Deactivate(const ItemPtr& item) {
    // The cast is just a type test here: removal needs the name alone, so it must equal the name
    // used in Activate.
    if (std::dynamic_pointer_cast<const IDependentItem>(item)) {
        m_Dependency->Remove(item->Name());
    }
}

}  // namespace GameCore

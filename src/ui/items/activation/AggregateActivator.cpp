/*
 * Forwards calls to the activator set for the item's category, or else to the default one. Both
 * IsAvailable and Activate choose through For, so they reach the same activator unless
 * SetActivator runs between them.
 */
#include "ui/items/activation/AggregateActivator.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsView {

void AggregateActivator::SetActivator(const std::string& category, std::shared_ptr<IActivator> activator) {
    DebugUtils::Assert::IsFalse(category.empty());
    DebugUtils::Assert::IsNotNull(activator);
    if (category.empty() || !activator) {
        return;
    }
    m_Activators[category] = std::move(activator);
}

IActivator* AggregateActivator::For(const ItemPtr& item) const {
    if (item) {
        if (auto it = m_Activators.find(item->Category()); it != m_Activators.end()) {
            return it->second.get();
        }
    }
    // A null item ends here too and goes to the default activator; the result is null without a
    // default.
    return m_DefaultActivator.get();
}

bool AggregateActivator::IsAvailable(const ItemPtr& item) const {
    IActivator* activator = For(item);
    return activator && activator->IsAvailable(item);
}

void AggregateActivator::Activate(const ItemPtr& item) {
    if (IActivator* activator = For(item)) {
        activator->Activate(item);
    }
}

}  // namespace ItemsView

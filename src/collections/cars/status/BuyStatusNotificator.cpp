/*
 * On each activated item, finds the car that the next job requires and opens a notice if the
 * player does not hold it. No earlier notice is remembered, so the same item can raise it again.
 */
#include "collections/cars/status/BuyStatusNotificator.h"

#include <utility>

#include "core/items/IItem.h"
#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace GameCollection {

BuyStatusNotificator::BuyStatusNotificator(std::shared_ptr<const CollectionRequirementsResolver> resolver,
                                           di::Optional<GameTasks::TaskDialogManager> dialogs,
                                           std::shared_ptr<const CarsCollection> collection)
    : m_Resolver(std::move(resolver)),
      m_Dialogs(std::move(dialogs)),
      m_Collection(std::move(collection)),
      m_Category(ItemsDefinition::ItemsCategory::Job) {
    // The dialogs are optional and go unchecked here; without them Activate does nothing.
    DebugUtils::Assert::IsNotNull(m_Resolver);
    DebugUtils::Assert::IsNotNull(m_Collection);
}

void BuyStatusNotificator::Activate(const GameCore::ItemPtr& item) {
    if (item == nullptr || !m_Dialogs) {
        return;
    }
    const ItemPtr car = m_Resolver->GetRequiredItemForNextJob(item->Name());
    // Indexes start at 0, so this leaves out indexes 0 and 1, and a negative index as well.
    if (car != nullptr && !car->IsCollected() && m_Collection->GetItemIndex(car->Name()) > 1) {
        m_Dialogs->Open(std::string(DialogName));
    }
}

}  // namespace GameCollection

/*
 * Holds the cars of a collection screen and works out which one it should open on. The factories
 * pick the cars and the focus rule, and the constructor takes both freely. The focus object is
 * shared and read at each call, so a name set or reset later changes the answer without a new
 * list.
 */
#include "collections/cars/model/ItemsList.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

std::shared_ptr<ItemsList> ItemsList::Collection2D(const CarsCollection& collection,
                                                   std::shared_ptr<FocusedItemInfo> focus,
                                                   std::shared_ptr<const CarsUpgradeResolver> resolver) {
    // The flags are last collected, then first upgradable: only the second rule is on here.
    return std::make_shared<ItemsList>(collection.Get2DCollection(), std::move(focus), std::move(resolver),
                                       false, true);
}

std::shared_ptr<ItemsList> ItemsList::Collection3D(const CarsCollection& collection,
                                                   std::shared_ptr<FocusedItemInfo> focus,
                                                   std::shared_ptr<const CarsUpgradeResolver> resolver) {
    // Both rules are off, so without a named car the focus index is -1.
    return std::make_shared<ItemsList>(collection.Get3DCollection(), std::move(focus), std::move(resolver),
                                       false, false);
}

ItemsList::ItemsList(std::vector<ItemPtr> items, std::shared_ptr<FocusedItemInfo> focus,
                     std::shared_ptr<const CarsUpgradeResolver> resolver, bool focusOnLastCollected,
                     bool focusOnFirstUpgradable)
    : m_Items(std::move(items)),
      m_Focus(std::move(focus)),
      m_Resolver(std::move(resolver)),
      m_FocusOnLastCollected(focusOnLastCollected),
      m_FocusOnFirstUpgradable(focusOnFirstUpgradable) {
    DebugUtils::Assert::IsNotNull(m_Focus);
    DebugUtils::Assert::IsNotNull(m_Resolver);
}

int ItemsList::GetFocusedItemIndex() const {
    const int count = static_cast<int>(m_Items.size());
    // An empty name counts as no name and falls through to the rules below.
    if (m_Focus->ItemName() && !m_Focus->ItemName()->empty()) {
        for (int i = 0; i < count; ++i) {
            if (m_Items[i]->Name() == *m_Focus->ItemName()) {
                return i;
            }
        }
        // A named car that is not in the list ends the search; the other rules are not tried.
        return -1;
    }
    if (m_FocusOnFirstUpgradable) {
        for (int i = 0; i < count; ++i) {
            const Item* item = m_Items[i].get();
            if (m_Resolver->CanBeUpgraded(item) && !m_Resolver->IsUpgraded(item)) {
                return i;
            }
        }
        // With both flags set this rule wins: the last collected car is not looked for, even when
        // nothing is left to upgrade.
        return -1;
    }
    if (m_FocusOnLastCollected) {
        // Walks from the end, so with cars 0, 2 and 5 collected the answer is 5.
        for (int i = count - 1; i >= 0; --i) {
            if (m_Items[i]->IsCollected()) {
                return i;
            }
        }
    }
    return -1;
}

ItemPtr ItemsList::GetItem(std::size_t index) const {
    return index < m_Items.size() ? m_Items[index] : nullptr;
}

}  // namespace GameCollection

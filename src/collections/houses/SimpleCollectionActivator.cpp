/*
 * Completes a house or the yacht and passes the news on in a fixed order: the state changes first,
 * the dispatcher's handlers hear of it next, and a bound update dispatcher posts last. The house
 * activator wraps that path, so a house goes through the same steps before its star action runs by
 * name.
 */
#include "collections/houses/SimpleCollectionActivator.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

SimpleCollectionActivator::SimpleCollectionActivator(
    std::shared_ptr<SimpleCollection> collection, std::shared_ptr<SimpleCollectionDispatcher> dispatcher,
    di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Collection(std::move(collection)),
      m_Dispatcher(std::move(dispatcher)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

bool SimpleCollectionActivator::Collect(const SimpleItemPtr& item) {
    if (item == nullptr || item->State() == SimpleItemState::Completed) {
        return false;
    }
    // Set before the handlers run: each of them reads Completed, and a handler that collects the
    // same item again gets false from the check above instead of a second round.
    item->SetState(SimpleItemState::Completed);
    m_Dispatcher->OnCollected(*item);
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
    return true;
}

HouseCollectionActivator::HouseCollectionActivator(di::Optional<Meta::IItemsStarUserAction> userAction,
                                                   std::shared_ptr<SimpleCollectionActivator> activator)
    : m_UserAction(std::move(userAction)), m_Activator(std::move(activator)) {
    DebugUtils::Assert::IsNotNull(m_Activator);
}

bool HouseCollectionActivator::Collect(const SimpleItemPtr& item) {
    if (item == nullptr) {
        return false;
    }
    const bool collected = m_Activator->Collect(item);
    if (m_UserAction) {
        m_UserAction->Activate(item->Name());
    }
    return collected;
}

}  // namespace GameCollection

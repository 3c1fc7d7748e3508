/*
 * Changes a car's status, tells the handlers through the dispatcher and then posts an update. The
 * overloads by name look the car up and pass it on; an unknown name does nothing.
 */
#include "collections/cars/model/CarsCollectionActivator.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

CarsCollectionActivator::CarsCollectionActivator(
    std::shared_ptr<CarsCollection> collection, std::shared_ptr<CollectionDispatcher> dispatcher,
    di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Collection(std::move(collection)),
      m_Dispatcher(std::move(dispatcher)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

void CarsCollectionActivator::Collect(std::string_view name, Source source) {
    if (const ItemPtr item = m_Collection->GetItem(name)) {
        Collect(item, source);
    }
}

void CarsCollectionActivator::Collect(const ItemPtr& item, Source source) {
    // Repeating a collect neither notifies nor posts again.
    if (item == nullptr || item->GetStatus() == Status::Collected) {
        return;
    }
    // Set before the handlers run, so one that rereads the collection, as the houses' unlocker
    // does, already counts this car.
    item->Set(Status::Collected);
    m_Dispatcher->OnCollected(item, source);
    Post();
}

void CarsCollectionActivator::Sell(std::string_view name) {
    if (const ItemPtr item = m_Collection->GetItem(name)) {
        Sell(item);
    }
}

void CarsCollectionActivator::Sell(const ItemPtr& item) {
    // Idle and already sold cars stop here, so a sale is announced once.
    if (item == nullptr || item->GetStatus() != Status::Collected) {
        return;
    }
    item->Set(Status::Sold);
    m_Dispatcher->OnSold(item);
    Post();
}

void CarsCollectionActivator::Post() {
    // Without an update dispatcher the change and its notification still happen.
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

}  // namespace GameCollection

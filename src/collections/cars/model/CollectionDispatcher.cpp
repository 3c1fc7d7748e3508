#include "collections/cars/model/CollectionDispatcher.h"

#include <algorithm>
#include <utility>

namespace GameCollection {

// A listener may remove itself (or a dialog it closes may): the call goes over the list as it was.
void CollectionDispatcher::OnCollected(const ItemPtr& item, Source source) {
    const std::vector<std::shared_ptr<ICollectionHandler>> handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnCollected(item, source);
    }
}

void CollectionDispatcher::OnSold(const ItemPtr& item) {
    const std::vector<std::shared_ptr<ICollectionHandler>> handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnSold(item);
    }
}

void CollectionDispatcher::AddHandler(std::shared_ptr<ICollectionHandler> handler) {
    if (handler == nullptr || std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end()) {
        return;
    }
    m_Handlers.push_back(std::move(handler));
}

void CollectionDispatcher::RemoveHandler(const ICollectionHandler* handler) {
    std::erase_if(m_Handlers, [handler](const auto& entry) { return entry.get() == handler; });
}

}  // namespace GameCollection

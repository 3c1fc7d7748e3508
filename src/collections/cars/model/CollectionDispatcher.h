#pragma once

#include <memory>
#include <vector>

#include "collections/cars/model/ICollectionHandler.h"

namespace GameCollection {

// The collection listeners in order: the bound ones in binding order, then those a screen adds
// while it shows.
class CollectionDispatcher {
public:
    void OnCollected(const ItemPtr& item, Source source);
    void OnSold(const ItemPtr& item);

    // A listener already in the list stays where it is.
    void AddHandler(std::shared_ptr<ICollectionHandler> handler);
    void RemoveHandler(const ICollectionHandler* handler);

    const std::vector<std::shared_ptr<ICollectionHandler>>& Handlers() const { return m_Handlers; }

private:
    std::vector<std::shared_ptr<ICollectionHandler>> m_Handlers;
};

}  // namespace GameCollection

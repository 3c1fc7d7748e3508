#pragma once

#include <memory>
#include <vector>

#include "collections/houses/SimpleItem.h"

namespace GameCollection {

// Hears every house and the yacht completed, after the change.
class ISimpleCollectionHandler {
public:
    virtual ~ISimpleCollectionHandler() = default;
    virtual void OnCollected(const ISimpleItem& item) = 0;
};

// The bound listeners of the houses and the yacht, in binding order.
class SimpleCollectionDispatcher {
public:
    void OnCollected(const ISimpleItem& item) {
        for (const auto& handler : m_Handlers) {
            handler->OnCollected(item);
        }
    }
    void AddHandler(std::shared_ptr<ISimpleCollectionHandler> handler) {
        if (handler != nullptr) {
            m_Handlers.push_back(std::move(handler));
        }
    }
    const std::vector<std::shared_ptr<ISimpleCollectionHandler>>& Handlers() const { return m_Handlers; }

private:
    std::vector<std::shared_ptr<ISimpleCollectionHandler>> m_Handlers;
};

}  // namespace GameCollection

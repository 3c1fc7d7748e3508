#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/payments/IPurchaseListener.h"
#include "store/purchases/IPurchaseHandler.h"

namespace StoreItemsIntegration {

// Tells every handler of a completed payment, in the order they were added. Handlers are not
// owned.
class PurchaseDispatcher final : public IPurchaseListener {
public:
    void AddHandler(IPurchaseHandler* handler) {
        if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
            m_Handlers.push_back(handler);
        }
    }
    void RemoveHandler(IPurchaseHandler* handler) { std::erase(m_Handlers, handler); }
    void OnPurchased(const IProduct& product) override {
        const std::vector<IPurchaseHandler*> handlers = m_Handlers;
        for (IPurchaseHandler* handler : handlers) {
            handler->OnPurchased(product);
        }
    }

private:
    std::vector<IPurchaseHandler*> m_Handlers;
};

}  // namespace StoreItemsIntegration

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/payments/IPurchaseListener.h"
#include "store/purchases/IPurchaseHandler.h"
#include "store/purchases/IPurchaseKeeper.h"

namespace StoreItemsIntegration {

// Tells every handler of a completed payment, in the order they were added, then hands it to the
// keeper, which finishes it once its grant is saved. Handlers and keeper are not owned.
class PurchaseDispatcher final : public IPurchaseListener {
public:
    void AddHandler(IPurchaseHandler* handler) {
        if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
            m_Handlers.push_back(handler);
        }
    }
    void RemoveHandler(IPurchaseHandler* handler) { std::erase(m_Handlers, handler); }
    void SetKeeper(IPurchaseKeeper* keeper) { m_Keeper = keeper; }

    void OnPurchased(const IProduct& product, std::function<void()> finish) override {
        const std::vector<IPurchaseHandler*> handlers = m_Handlers;
        for (IPurchaseHandler* handler : handlers) {
            handler->OnPurchased(product);
        }
        if (m_Keeper) {
            m_Keeper->Keep(product, std::move(finish));
        } else if (finish) {
            // Nothing is saved without a keeper: the grant is all there is to wait for.
            finish();
        }
    }

private:
    std::vector<IPurchaseHandler*> m_Handlers;
    IPurchaseKeeper* m_Keeper = nullptr;
};

}  // namespace StoreItemsIntegration

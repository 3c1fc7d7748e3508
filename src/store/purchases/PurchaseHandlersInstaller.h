#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "store/purchases/IPurchaseHandler.h"
#include "store/purchases/PurchaseDispatcher.h"

namespace StoreItemsIntegration {

// Built with the container: hands every bound purchase handler to the dispatcher in binding
// order and keeps them alive.
class PurchaseHandlersInstaller {
public:
    using Inject = di::Deps<PurchaseDispatcher, std::vector<std::shared_ptr<IPurchaseHandler>>>;

    PurchaseHandlersInstaller(std::shared_ptr<PurchaseDispatcher> dispatcher,
                              std::vector<std::shared_ptr<IPurchaseHandler>> handlers)
        : m_Handlers(std::move(handlers)) {
        for (const auto& handler : m_Handlers) {
            dispatcher->AddHandler(handler.get());
        }
    }

private:
    std::vector<std::shared_ptr<IPurchaseHandler>> m_Handlers;
};

}  // namespace StoreItemsIntegration

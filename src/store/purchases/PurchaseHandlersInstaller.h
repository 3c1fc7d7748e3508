#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "store/purchases/IPurchaseHandler.h"
#include "store/purchases/IPurchaseKeeper.h"
#include "store/purchases/PurchaseDispatcher.h"

namespace StoreItemsIntegration {

// Built with the container: hands every bound purchase handler to the dispatcher in binding
// order, and the keeper after them, and keeps them alive.
class PurchaseHandlersInstaller {
public:
    using Inject = di::Deps<PurchaseDispatcher, std::vector<std::shared_ptr<IPurchaseHandler>>,
                            di::Optional<IPurchaseKeeper>>;

    PurchaseHandlersInstaller(std::shared_ptr<PurchaseDispatcher> dispatcher,
                              std::vector<std::shared_ptr<IPurchaseHandler>> handlers,
                              std::shared_ptr<IPurchaseKeeper> keeper = nullptr)
        : m_Handlers(std::move(handlers)), m_Keeper(std::move(keeper)) {
        for (const auto& handler : m_Handlers) {
            dispatcher->AddHandler(handler.get());
        }
        dispatcher->SetKeeper(m_Keeper.get());
    }

private:
    std::vector<std::shared_ptr<IPurchaseHandler>> m_Handlers;
    std::shared_ptr<IPurchaseKeeper> m_Keeper;
};

}  // namespace StoreItemsIntegration

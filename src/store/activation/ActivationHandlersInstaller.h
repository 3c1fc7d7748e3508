#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "store/activation/ActivationDispatcher.h"
#include "store/activation/IActivationHandler.h"

namespace StoreItemsActivation {

// Built once with the container: hands every bound handler to the dispatcher in binding order,
// and keeps them alive, since the dispatcher does not own them.
class ActivationHandlersInstaller {
public:
    using Inject = di::Deps<ActivationDispatcher, std::vector<std::shared_ptr<IActivationHandler>>>;

    ActivationHandlersInstaller(std::shared_ptr<ActivationDispatcher> dispatcher,
                                std::vector<std::shared_ptr<IActivationHandler>> handlers)
        : m_Handlers(std::move(handlers)) {
        for (const auto& handler : m_Handlers) {
            dispatcher->AddHandler(handler.get());
        }
    }

private:
    std::vector<std::shared_ptr<IActivationHandler>> m_Handlers;
};

}  // namespace StoreItemsActivation

#include "store/purchases/ProductsLoader.h"

namespace StoreItemsIntegration {

engine::Routine ProductsLoader::Start() {
    if (!m_Store || m_Store->IsLoaded()) {
        co_return;
    }
    // Plain captures only: the compiler mishandles temporaries that own memory in a co_yield.
    if (m_ServiceManager) {
        co_yield engine::WaitUntil{[this] { return m_ServiceManager->IsInitialized(); }};
    }
    while (true) {
        Load();
        co_yield engine::WaitWhile{[this] { return *m_Running; }};
        if (m_Store->IsLoaded()) {
            co_return;
        }
        co_yield engine::WaitForSecondsRealtime{m_LoadCooldown};
    }
}

void ProductsLoader::Load() {
    if (*m_Running) {
        return;
    }
    *m_Running = true;
    m_Store->Load([store = m_Store, dispatcher = m_Dispatcher, running = m_Running] {
        if (store->IsLoaded() && dispatcher) {
            dispatcher->Post();
        }
        *running = false;
    });
}

}  // namespace StoreItemsIntegration

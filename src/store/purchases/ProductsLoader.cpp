#include "store/purchases/ProductsLoader.h"

#include <memory>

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
    // The store keeps its callback until the load ends: a strong capture of it would be a cycle.
    m_Store->Load([store = std::weak_ptr<IStore>(m_Store), dispatcher = m_Dispatcher, running = m_Running] {
        const auto loaded = store.lock();
        if (loaded && loaded->IsLoaded() && dispatcher) {
            dispatcher->Post();
        }
        *running = false;
    });
}

}  // namespace StoreItemsIntegration

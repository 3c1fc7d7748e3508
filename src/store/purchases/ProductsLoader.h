#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "frame/UpdateDispatcher.h"
#include "frame/services/ServiceManager.h"
#include "frame/session/ISessionTask.h"
#include "platform/payments/IStore.h"

namespace StoreItemsIntegration {

// Keeps asking the payment layer for its products until they are in, once the services run;
// the screens are told when they arrive.
class ProductsLoader final : public ProjectUtils::ISessionTask {
public:
    static constexpr float DefaultLoadCooldown = 30.0f;

    ProductsLoader(std::shared_ptr<ProjectUtils::ServiceManager> serviceManager,
                   std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher, std::shared_ptr<IStore> store,
                   float loadCooldown)
        : m_ServiceManager(std::move(serviceManager)),
          m_Dispatcher(std::move(dispatcher)),
          m_Store(std::move(store)),
          m_LoadCooldown(loadCooldown) {}

    bool ShouldRestartOnResume() const override { return false; }
    engine::Routine Start() override;

private:
    void Load();

    std::shared_ptr<ProjectUtils::ServiceManager> m_ServiceManager;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<IStore> m_Store;
    float m_LoadCooldown;
    std::shared_ptr<bool> m_Running = std::make_shared<bool>(false);
};

}  // namespace StoreItemsIntegration

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "di/Deps.h"
#include "engine/routine/Routine.h"
#include "frame/Worker.h"
#include "frame/services/IService.h"
#include "frame/services/IServiceHandler.h"

namespace ProjectUtils {

// Starts the services in groups of equal order, lowest first; a group starts once every service
// of the previous one has reported back. Completions may come from other threads and are counted
// atomically; a service whose start throws is logged and counted as started. There is no time-out
// here: a service that never reports back holds every later group.
class ServiceManager {
public:
    using Inject = di::Deps<Worker, std::vector<std::shared_ptr<IService>>,
                            std::vector<std::shared_ptr<IServiceHandler>>>;

    ServiceManager(std::shared_ptr<Worker> worker, std::vector<std::shared_ptr<IService>> services,
                   std::vector<std::shared_ptr<IServiceHandler>> handlers);

    // Starts the services once; when they are starting or have finished, runs onCompleted at once.
    void Init(std::function<void()> onCompleted);

    bool IsInitialized() const { return m_IsInitialized; }
    bool IsInitializing() const { return m_InitializationCounter.load() > 0; }

private:
    engine::Routine InitServices();
    void InitService(IService& service);
    void OnServiceInitialized(IService& service);
    void Finish();

    std::shared_ptr<Worker> m_Worker;
    std::vector<std::shared_ptr<IService>> m_Services;
    std::vector<std::shared_ptr<IServiceHandler>> m_Handlers;
    bool m_IsInitialized = false;
    std::size_t m_NextServiceIndex = 0;
    std::function<void()> m_CompletionHandler;
    std::atomic<int> m_InitializationCounter{0};
};

}  // namespace ProjectUtils

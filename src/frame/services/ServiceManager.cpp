/*
 * Runs a staged start-up as one coroutine on the worker: Init launches InitServices, which walks
 * the sorted services one group at a time and yields while the shared counter is above zero. Each
 * start raises that counter and each report lowers it, on whatever thread the report arrives.
 * After the last group, Finish runs the caller's completion first and the handlers after it.
 */
#include "frame/services/ServiceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "di/TypeId.h"
#include "engine/Log.h"

namespace ProjectUtils {

namespace {

// The class name without its namespaces, as the log lines show it.
std::string ClassName(const IService& service) {
    std::string name = di::detail::Demangle(typeid(service).name());
    // The search for "::" goes back from the first '<', so separators inside template arguments do
    // not count: a::Foo<b::Bar> gives Foo<b::Bar>.
    auto templateStart = name.find('<');
    auto separator = name.rfind("::", templateStart);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace

ServiceManager::ServiceManager(std::shared_ptr<Worker> worker,
                               std::vector<std::shared_ptr<IService>> services,
                               std::vector<std::shared_ptr<IServiceHandler>> handlers)
    : m_Worker(std::move(worker)), m_Services(std::move(services)), m_Handlers(std::move(handlers)) {
    // Stable, so services of equal order keep the order they were passed in; InitServices also
    // needs equal orders side by side to find its groups.
    std::stable_sort(m_Services.begin(), m_Services.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

void ServiceManager::Init(std::function<void()> onCompleted) {
    if (m_IsInitialized || m_InitializationCounter.load() > 0) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    engine::Log::Info("[ServiceManager] Start");
    m_CompletionHandler = std::move(onCompleted);
    m_Worker->Start(InitServices());
}

engine::Routine ServiceManager::InitServices() {
    m_NextServiceIndex = 0;
    while (m_NextServiceIndex < m_Services.size()) {
        const std::size_t first = m_NextServiceIndex;
        const std::int32_t order = m_Services[first]->Order();
        std::size_t end = first + 1;
        while (end < m_Services.size() && m_Services[end]->Order() == order) {
            ++end;
        }
        m_NextServiceIndex = end;
        for (std::size_t i = first; i < end; ++i) {
            InitService(*m_Services[i]);
        }
        // Services that reported back inside their own Init have already brought the counter down
        // to zero, so the next group follows without waiting for a frame.
        if (m_InitializationCounter.load() > 0) {
            co_yield engine::WaitUntil{[this] { return m_InitializationCounter.load() <= 0; }};
        }
    }
    Finish();
}

void ServiceManager::InitService(IService& service) {
    // Counted before the service's Init is called, because the completion may arrive during that
    // call.
    const int counter = ++m_InitializationCounter;
    engine::Log::Info(fmt::format("[ServiceManager] Init {} ({})", ClassName(service), counter));
    try {
        service.Init([this](IService& started) { OnServiceInitialized(started); });
    } catch (const std::exception& e) {
        engine::Log::Error(
            fmt::format("[ServiceManager] {} failed to start: {}", ClassName(service), e.what()));
        OnServiceInitialized(service);
    } catch (...) {
        engine::Log::Error(fmt::format("[ServiceManager] {} failed to start", ClassName(service)));
        OnServiceInitialized(service);
    }
}

void ServiceManager::OnServiceInitialized(IService& service) {
    const int counter = --m_InitializationCounter;
    engine::Log::Info(fmt::format("[ServiceManager] Initialized {} ({})", ClassName(service), counter));
}

void ServiceManager::Finish() {
    engine::Log::Info("[ServiceManager] Finished");
    m_IsInitialized = true;
    // Taken out of the member before the call, so the callback and its captures are released when
    // Finish ends.
    auto completion = std::exchange(m_CompletionHandler, nullptr);
    if (completion) {
        completion();
    }
    for (const auto& handler : m_Handlers) {
        handler->OnServicesInitialized();
    }
}

}  // namespace ProjectUtils

/*
 * Declares the installer that connects timer creation to the container, along with two helper
 * types. One helper lets timer views ask for a timer by tag without depending on the timer
 * factory's own interface. The other holds category timers and takes part in the update dispatch
 * as a priority observer.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "ui/items/timers/CategoryTimer.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/IItemTimerFactory.h"
#include "ui/items/timers/factories/ITimerFactory.h"
#include "ui/items/timers/views/TimerProviderBehaviour.h"

namespace TimerView {

class TimerFactoryInstaller final : public di::IInstaller {
public:
    // Fits an ITimerFactory to the interface that TimerProviderBehaviour asks for. It keeps no
    // timers of its own: the tag and the result pass through unchanged.
    class TimerFactoryAdapter final : public TimerProviderBehaviour::IFactory {
    public:
        using Inject = di::Deps<ITimerFactory>;
        // The factory must not be null, as Create calls it without a check.
        explicit TimerFactoryAdapter(std::shared_ptr<ITimerFactory> factory)
            : m_Factory(std::move(factory)) {}
        TimerPtr Create(std::string_view tag) override { return m_Factory->Create(tag); }

    private:
        std::shared_ptr<ITimerFactory> m_Factory;
    };

    // Chooses every category timer again before the screens read them.
    class TimerUpdator final : public ProjectUtils::IUpdateDispatcher::IPriorityObserver {
    public:
        static constexpr int ObserverPriority = -1;
        using Inject = di::Deps<>;
        using Interfaces = di::Types<ProjectUtils::IUpdateDispatcher::IPriorityObserver>;
        // Shares ownership of the timer; one added twice is held twice.
        void Add(std::shared_ptr<CategoryTimer> timer) { m_Timers.push_back(std::move(timer)); }
        int Priority() const override { return ObserverPriority; }
        void OnUpdate() override;

    private:
        std::vector<std::shared_ptr<CategoryTimer>> m_Timers;
    };

    void InstallBindings(di::Container& container) override;
    // Static, so what it needs has to come from the container passed in.
    static std::shared_ptr<IItemTimerFactory> CreateItemTimerFactory(di::Container& context);
    static std::shared_ptr<ITimerFactory> CreateTimerFactory(di::Container& context);
};

}  // namespace TimerView

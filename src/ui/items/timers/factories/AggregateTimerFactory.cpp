/*
 * Routes a request by the name itself: a registered name goes to its own factory, another to the
 * default.
 */
#include "ui/items/timers/factories/AggregateTimerFactory.h"

namespace TimerView {

AggregateTimerFactory::AggregateTimerFactory(std::shared_ptr<ITimerFactory> defaultFactory)
    : m_DefaultFactory(std::move(defaultFactory)) {}

void AggregateTimerFactory::SetFactory(std::string name, std::shared_ptr<ITimerFactory> factory) {
    m_Factories[std::move(name)] = std::move(factory);
}

TimerPtr AggregateTimerFactory::Create(std::string_view name) {
    auto found = m_Factories.find(name);
    // A null registered under a name hides the default.
    const auto& factory = found != m_Factories.end() ? found->second : m_DefaultFactory;
    // The name is passed on, since one factory can serve many names.
    return factory ? factory->Create(name) : nullptr;
}

}  // namespace TimerView

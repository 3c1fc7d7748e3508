/*
 * Routes an item record to the factory registered for its category, or to the default when there
 * is none.
 */
#include "ui/items/timers/factories/AggregateItemTimerFactory.h"

namespace TimerView {

AggregateItemTimerFactory::AggregateItemTimerFactory(std::shared_ptr<IItemTimerFactory> defaultFactory)
    : m_DefaultFactory(std::move(defaultFactory)) {}

void AggregateItemTimerFactory::SetFactory(std::string category, std::shared_ptr<IItemTimerFactory> factory) {
    // Registering a category again replaces its factory.
    m_Factories[std::move(category)] = std::move(factory);
}

TimerPtr AggregateItemTimerFactory::Create(const GameItemsSettings::Item& item) {
    auto found = m_Factories.find(item.Category);
    // A null registered for a category still wins over the default and yields no timer.
    const auto& factory = found != m_Factories.end() ? found->second : m_DefaultFactory;
    return factory ? factory->Create(item) : nullptr;
}

}  // namespace TimerView

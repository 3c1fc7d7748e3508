/*
 * Lets a factory that needs a settings record be asked by name alone.
 */
#include "ui/items/timers/factories/ItemTimerFactoryAdapter.h"

#include "values/Assert.h"

namespace TimerView {

ItemTimerFactoryAdapter::ItemTimerFactoryAdapter(
    std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
    std::shared_ptr<IItemTimerFactory> factory)
    : m_ItemsLibrary(std::move(itemsLibrary)), m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_ItemsLibrary);
    DebugUtils::Assert::IsNotNull(m_Factory);
}

TimerPtr ItemTimerFactoryAdapter::Create(std::string_view name) {
    auto item = m_ItemsLibrary->GetItem(name);
    // An unknown name ends here with null, so the inner factory is handed only records that were
    // found.
    return item ? m_Factory->Create(*item) : nullptr;
}

}  // namespace TimerView

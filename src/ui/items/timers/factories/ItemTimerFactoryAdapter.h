#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue/settings/Library.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/IItemTimerFactory.h"
#include "ui/items/timers/factories/ITimerFactory.h"

namespace TimerView {

// Looks the name up in the flat library and asks the per-item factory.
class ItemTimerFactoryAdapter final : public ITimerFactory {
public:
    ItemTimerFactoryAdapter(std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
                            std::shared_ptr<IItemTimerFactory> factory);
    TimerPtr Create(std::string_view name) override;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_ItemsLibrary;
    std::shared_ptr<IItemTimerFactory> m_Factory;
};

}  // namespace TimerView

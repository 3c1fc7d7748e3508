/*
 * Lets one per-item factory stand for several, chosen by category.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/catalogue/settings/Item.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/IItemTimerFactory.h"

namespace TimerView {

class AggregateItemTimerFactory final : public IItemTimerFactory {
public:
    // Without a default, items of unregistered categories get no timer.
    explicit AggregateItemTimerFactory(std::shared_ptr<IItemTimerFactory> defaultFactory = nullptr);
    void SetFactory(std::string category, std::shared_ptr<IItemTimerFactory> factory);
    TimerPtr Create(const GameItemsSettings::Item& item) override;

private:
    // The transparent comparator lets a lookup use other string types without building a key.
    std::map<std::string, std::shared_ptr<IItemTimerFactory>, std::less<>> m_Factories;
    std::shared_ptr<IItemTimerFactory> m_DefaultFactory;
};

}  // namespace TimerView

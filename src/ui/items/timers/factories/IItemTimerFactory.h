/*
 * Makes a timer from an item's settings record; null means it has none.
 */
#pragma once

#include "core/catalogue/settings/Item.h"
#include "ui/items/timers/ITimer.h"

namespace TimerView {

class IItemTimerFactory {
public:
    virtual ~IItemTimerFactory() = default;
    virtual TimerPtr Create(const GameItemsSettings::Item& item) = 0;
};

}  // namespace TimerView

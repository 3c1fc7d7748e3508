/*
 * Lets one by-name factory stand for several, chosen by exact name.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/ITimerFactory.h"

namespace TimerView {

class AggregateTimerFactory final : public ITimerFactory {
public:
    // Without a default, an unregistered name gives null.
    explicit AggregateTimerFactory(std::shared_ptr<ITimerFactory> defaultFactory = nullptr);
    void SetFactory(std::string name, std::shared_ptr<ITimerFactory> factory);
    TimerPtr Create(std::string_view name) override;

private:
    // The transparent comparator is what lets Create look up a string_view without copying it.
    std::map<std::string, std::shared_ptr<ITimerFactory>, std::less<>> m_Factories;
    std::shared_ptr<ITimerFactory> m_DefaultFactory;
};

}  // namespace TimerView

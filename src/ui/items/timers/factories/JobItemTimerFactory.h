#pragma once

#include <memory>

#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Item.h"
#include "core/experience/ExperienceReporter.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/Inventory.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/IItemTimerFactory.h"

namespace TimerView {

// The months the next job asks in this one; none for the last job or another predecessor.
class JobItemTimerFactory final : public IItemTimerFactory {
public:
    JobItemTimerFactory(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                        std::shared_ptr<GameCore::IExperienceReporter> experience,
                        std::shared_ptr<const GameCore::Inventory> inventory);
    TimerPtr Create(const GameItemsSettings::Item& item) override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

}  // namespace TimerView

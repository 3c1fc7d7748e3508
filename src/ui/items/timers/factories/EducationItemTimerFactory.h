/*
 * Keeps the reporter and inventory that its timers share, and needs just the item record to make
 * one.
 */
#pragma once

#include <memory>

#include "core/catalogue/settings/Item.h"
#include "core/experience/ExperienceReporter.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/Inventory.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/IItemTimerFactory.h"

namespace TimerView {

// A course's months of study; none without a duration.
class EducationItemTimerFactory final : public IItemTimerFactory {
public:
    // Neither argument may be null.
    EducationItemTimerFactory(std::shared_ptr<GameCore::IExperienceReporter> experience,
                              std::shared_ptr<const GameCore::Inventory> inventory);
    // Makes a new timer on each call.
    TimerPtr Create(const GameItemsSettings::Item& item) override;

private:
    // Not const, because the timer's speed-up reports a month through it.
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

}  // namespace TimerView

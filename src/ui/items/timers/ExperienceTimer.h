#pragma once

#include <memory>
#include <string>

#include "core/experience/ExperienceReporter.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/Inventory.h"
#include "ui/items/timers/ISpeedUp.h"
#include "ui/items/timers/ITimer.h"
#include "values/Duration.h"

namespace TimerView {

// Months left in a course, or in a job before the next job opens; the speed-up grants a month.
class ExperienceTimer final : public ITimer, public ISpeedUp {
public:
    ExperienceTimer(std::string itemName, std::shared_ptr<const GameCore::Inventory> inventory,
                    std::shared_ptr<GameCore::IExperienceReporter> experience, std::uint32_t duration);

    bool IsActive() const override;
    ProjectUtils::Duration PeriodsRemain() const override;
    bool IsAvailable() const override;
    void Activate() override;

private:
    std::string m_ItemName;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<GameCore::IExperienceReporter> m_Experience;
    std::uint32_t m_Duration;
};

}  // namespace TimerView

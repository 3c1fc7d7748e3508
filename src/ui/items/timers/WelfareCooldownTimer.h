#pragma once

#include <memory>
#include <string>

#include "core/welfare/services/ICooldownPeriods.h"
#include "ui/items/timers/ITimer.h"

namespace TimerView {

// The game days left before a welfare service can be taken again.
class WelfareCooldownTimer final : public ITimer {
public:
    WelfareCooldownTimer(std::string itemName,
                         std::shared_ptr<const WelfareSystem::ICooldownPeriods> cooldown);

    bool IsActive() const override { return !PeriodsRemain().IsZero(); }
    ProjectUtils::Duration PeriodsRemain() const override;

private:
    std::string m_ItemName;
    std::shared_ptr<const WelfareSystem::ICooldownPeriods> m_Cooldown;
};

}  // namespace TimerView

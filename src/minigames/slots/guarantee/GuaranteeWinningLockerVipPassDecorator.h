#pragma once

#include <memory>

#include "minigames/slots/guarantee/IGuaranteeWinningLocker.h"
#include "minigames/slots/guarantee/IGuaranteeWinningVipPass.h"

namespace SlotsIntegration {

// While the VIP pass runs nothing is locked and no charge is used.
class GuaranteeWinningLockerVipPassDecorator final : public IGuaranteeWinningLocker {
public:
    GuaranteeWinningLockerVipPassDecorator(std::shared_ptr<const IGuaranteeWinningVipPass> vipPass,
                                           std::shared_ptr<IGuaranteeWinningLocker> locker);

    bool IsLocked() const override;
    void ReportActivation() override;
    platform::TimeSpan GetTimeRemains() const override;

private:
    std::shared_ptr<const IGuaranteeWinningVipPass> m_VipPass;
    std::shared_ptr<IGuaranteeWinningLocker> m_Locker;
};

}  // namespace SlotsIntegration

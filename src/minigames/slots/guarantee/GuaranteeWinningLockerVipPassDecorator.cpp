/*
 * Lets an active pass override the wrapped locker, and otherwise forwards each call to it. The
 * pass is asked anew on every call, so its end takes effect at once.
 */
#include "minigames/slots/guarantee/GuaranteeWinningLockerVipPassDecorator.h"

namespace SlotsIntegration {

GuaranteeWinningLockerVipPassDecorator::GuaranteeWinningLockerVipPassDecorator(
    std::shared_ptr<const IGuaranteeWinningVipPass> vipPass, std::shared_ptr<IGuaranteeWinningLocker> locker)
    : m_VipPass(std::move(vipPass)), m_Locker(std::move(locker)) {}

bool GuaranteeWinningLockerVipPassDecorator::IsLocked() const {
    return !m_VipPass->IsActive() && m_Locker->IsLocked();
}

void GuaranteeWinningLockerVipPassDecorator::ReportActivation() {
    if (!m_VipPass->IsActive()) {
        // Skipped under a pass, which leaves both the count and the last activation time as they
        // were.
        m_Locker->ReportActivation();
    }
}

platform::TimeSpan GuaranteeWinningLockerVipPassDecorator::GetTimeRemains() const {
    return m_VipPass->IsActive() ? platform::TimeSpan::zero() : m_Locker->GetTimeRemains();
}

}  // namespace SlotsIntegration

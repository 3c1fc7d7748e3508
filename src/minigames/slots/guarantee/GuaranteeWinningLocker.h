#pragma once

#include <memory>
#include <optional>

#include "minigames/slots/guarantee/GuaranteeWinningCharges.h"
#include "minigames/slots/guarantee/IGuaranteeWinningLocker.h"
#include "util/time/IServerTime.h"

namespace SlotsIntegration {

// Locked once the charges are used up, until the cooldown after the last one has passed on the
// server clock; then the next activation brings the charges back.
class GuaranteeWinningLocker final : public IGuaranteeWinningLocker {
public:
    class ITime {
    public:
        virtual ~ITime() = default;
        virtual bool IsAvailable() const = 0;
        virtual ProjectUtils::ServerDateTime Now() const = 0;
        // When a lock that began then ends.
        virtual ProjectUtils::ServerDateTime RestoreTime(
            ProjectUtils::ServerDateTime lastActivationTime) const = 0;
    };

    GuaranteeWinningLocker(std::shared_ptr<const ITime> time,
                           std::shared_ptr<GuaranteeWinningCharges> charges)
        : m_Time(std::move(time)), m_Charges(std::move(charges)) {}

    bool IsLocked() const override { return !m_Charges->HasCharges() && !IsRestored(); }
    void ReportActivation() override;
    platform::TimeSpan GetTimeRemains() const override;

private:
    bool IsRestored() const {
        return m_Time->IsAvailable() && GetTimeRemains() == platform::TimeSpan::zero();
    }

    std::shared_ptr<const ITime> m_Time;
    std::shared_ptr<GuaranteeWinningCharges> m_Charges;
};

}  // namespace SlotsIntegration

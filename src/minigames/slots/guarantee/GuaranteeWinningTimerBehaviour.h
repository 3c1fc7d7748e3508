/*
 * Feeds the remaining time of the lock to the timer formatter. Init hands the text services to the
 * formatter base and keeps the locker; GetTime then asks the locker on each call, so no time is
 * stored here that could grow old.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/guarantee/IGuaranteeWinningLocker.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"
#include "util/views/TimerFormatterBehaviour.h"

namespace SlotsIntegration {

// The time left of the lock, zero without one.
class GuaranteeWinningTimerBehaviour final : public ProjectUtils::TimerFormatterBehaviour,
                                             public ProjectUtils::Injectable<GuaranteeWinningTimerBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>,
                 di::Optional<IGuaranteeWinningLocker>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<IGuaranteeWinningLocker> locker) {
        // Called by its qualified name because this class's own Init hides it.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Locker = std::move(locker);
    }

protected:
    platform::TimeSpan GetTime() const override {
        // A missing locker counts as no lock and gives zero, instead of a call through a null
        // pointer.
        return m_Locker ? m_Locker->GetTimeRemains() : platform::TimeSpan::zero();
    }

private:
    // Const, so the timer can ask for the time but cannot report an activation.
    std::shared_ptr<const IGuaranteeWinningLocker> m_Locker;
};

}  // namespace SlotsIntegration

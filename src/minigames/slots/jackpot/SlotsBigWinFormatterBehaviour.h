/*
 * Supplies the amount formatter with the figure to show for the big win. Init takes the formatting
 * services and the pot, each of them optional, and GetValue then reads the pot on every call and
 * stores nothing.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "util/views/AmountFormatterBehaviour.h"

namespace SlotsIntegration {

// The pot just won while there is one, else the pot as it stands.
class SlotsBigWinFormatterBehaviour final : public ProjectUtils::AmountFormatterBehaviour,
                                            public ProjectUtils::Injectable<SlotsBigWinFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TextUtils::IFormatContext>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<BigWin>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization, di::Optional<BigWin> bigWin) {
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_BigWin = std::move(bigWin);
    }

protected:
    ProjectUtils::BigNumber GetValue() const override {
        // Without a pot the view shows zero.
        if (!m_BigWin) {
            return ProjectUtils::BigNumber::Zero;
        }
        // After a win of 5029 the pot itself may already stand at 100001; the view keeps to 5029
        // until the winning value is cleared, then moves to the new pot.
        const ProjectUtils::BigNumber won = m_BigWin->GetWinningValue();
        return won > ProjectUtils::BigNumber::Zero ? won : m_BigWin->GetCurrentValue();
    }

private:
    std::shared_ptr<const BigWin> m_BigWin;
};

}  // namespace SlotsIntegration

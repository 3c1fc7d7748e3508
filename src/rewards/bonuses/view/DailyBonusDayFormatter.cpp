/*
 * Builds a cell's day caption in two steps: the status picks the main text, and the last day's
 * cell then places that text in a second pattern. A main text without a translation falls back to
 * its key.
 */
#include "rewards/bonuses/view/DailyBonusDayFormatter.h"

#include "util/text/CompositeFormat.h"

namespace DailyBonusView {

std::string DailyBonusDayFormatter::Print(const DailyBonusItem& item) const {
    std::string main;
    switch (item.GetStatus()) {
        case Status::Next:
            main = m_Localization->Translate(NextStatusLabel).value_or(NextStatusLabel);
            break;
        case Status::Active:
        case Status::ActivePassed:
            main = m_Localization->Translate(ActiveStatusLabel).value_or(ActiveStatusLabel);
            break;
        case Status::Idle:
        case Status::Passed:
            // Days count from 0, so day 0 is captioned with the number 1.
            main = m_Localization->Format(IdleStatusFormat, {item.Day() + 1}).value_or(IdleStatusFormat);
            break;
    }
    if (item.Day() != m_LastDay) {
        return main;
    }
    // With a last day of 6, the idle cell of day 6 first gets its caption with the number 7, which
    // then replaces {0} here.
    return TextUtils::CompositeFormat::Format(&m_Localization->GetFormatProvider(),
                                              m_Localization->TranslatePattern(LastDayFormat), {main});
}

}  // namespace DailyBonusView

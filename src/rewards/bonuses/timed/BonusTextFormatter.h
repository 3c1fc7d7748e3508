#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/culture/Culture.h"
#include "util/localization/Localization.h"
#include "util/text/CompositeFormat.h"

namespace TimedBonusSystem {

// A bonus button's text: the countdown while it runs, the collect text when it is due, and the
// last countdown while the clock is unknown. TBonus gives GetState() and GetTimer().
template <class TBonus>
class BonusTextFormatter {
public:
    BonusTextFormatter(std::shared_ptr<TBonus> bonus,
                       std::shared_ptr<LocalizationUtils::Localization> localization,
                       std::string timerPattern, std::string collectKey)
        : m_Bonus(std::move(bonus)),
          m_Localization(std::move(localization)),
          m_TimerPattern(std::move(timerPattern)),
          m_CollectKey(std::move(collectKey)),
          m_Remaining(m_Bonus->GetTimer()) {}

    std::string Print() {
        switch (m_Bonus->GetState()) {
            case decltype(m_Bonus->GetState())::InProgress:
                m_Remaining = m_Bonus->GetTimer();
                return FormatTime();
            case decltype(m_Bonus->GetState())::Collectable:
                m_Remaining = platform::TimeSpan::zero();
                return m_Localization->Translate(m_CollectKey).value_or(m_CollectKey);
            default:
                return FormatTime();
        }
    }

private:
    // Every update post prints the button again, mostly with the countdown it already shows.
    std::string FormatTime() const {
        const std::uint64_t texts = m_Localization->GetTable()->GetRevision();
        if (!m_Printed || m_Printed->Remaining != m_Remaining || m_Printed->Texts != texts) {
            m_Printed = Printed{m_Remaining, texts,
                                TextUtils::CompositeFormat::Format(
                                    &m_Localization->GetFormatProvider(),
                                    m_Localization->TranslatePattern(m_TimerPattern), {m_Remaining})};
        }
        return m_Printed->Text;
    }

    struct Printed {
        platform::TimeSpan Remaining;
        std::uint64_t Texts = 0;
        std::string Text;
    };

    std::shared_ptr<TBonus> m_Bonus;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::string m_TimerPattern;
    std::string m_CollectKey;
    platform::TimeSpan m_Remaining;
    mutable std::optional<Printed> m_Printed;
};

}  // namespace TimedBonusSystem

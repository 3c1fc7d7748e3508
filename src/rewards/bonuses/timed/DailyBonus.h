/*
 * Presents the daily progress through the GetState() and GetTimer() pair that BonusTextFormatter
 * calls, with no state beyond the shared progress.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "platform/culture/Culture.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/timed/DailyBonusState.h"

namespace TimedBonusSystem {

// The daily bonus as its main-screen button sees it.
class DailyBonus {
public:
    using Inject = di::Deps<::DailyBonus::Progress>;
    // The leading :: is needed, since inside this class DailyBonus means the class and not the
    // namespace.
    explicit DailyBonus(std::shared_ptr<::DailyBonus::Progress> progress) : m_Progress(std::move(progress)) {}

    // Availability is asked first, so a waiting reward does not show while the progress is
    // unavailable.
    DailyBonusState GetState() const {
        if (!m_Progress->IsAvailable()) {
            return DailyBonusState::NotAvailable;
        }
        return m_Progress->HasReward() ? DailyBonusState::Collectable : DailyBonusState::InProgress;
    }
    platform::TimeSpan GetTimer() const { return m_Progress->GetTimeToNextDay(); }

private:
    std::shared_ptr<::DailyBonus::Progress> m_Progress;
};

}  // namespace TimedBonusSystem

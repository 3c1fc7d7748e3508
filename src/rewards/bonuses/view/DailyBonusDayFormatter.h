/*
 * Declares the formatter for the day captions, with the keys and the pattern it uses. It keeps
 * only the localization service and the last day's number.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rewards/bonuses/view/DailyBonusItem.h"
#include "util/localization/Localization.h"

namespace DailyBonusView {

// A cell's day caption: tomorrow, today or "Day N"; the last cell adds "and onward".
class DailyBonusDayFormatter {
public:
    static constexpr const char* IdleStatusFormat = "GUI/DayN";
    static constexpr const char* NextStatusLabel = "GUI/Tomorrow";
    static constexpr const char* ActiveStatusLabel = "GUI/Today";
    // A pattern rather than a single key: {0} receives the caption already chosen by status.
    static constexpr const char* LastDayFormat = "{0}  <style=\"DailyBonus\">(GUI/AndOnward)</style>";

    // Print uses the localization without a test, so it must not be null.
    DailyBonusDayFormatter(std::shared_ptr<LocalizationUtils::Localization> localization,
                           std::uint32_t lastDay)
        : m_Localization(std::move(localization)), m_LastDay(lastDay) {}

    std::string Print(const DailyBonusItem& item) const;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    // Counted from 0 like the item's day, so seven cells need 6 here.
    std::uint32_t m_LastDay;
};

}  // namespace DailyBonusView

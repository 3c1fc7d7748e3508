/*
 * Picks a culture and a date pattern for the player's language and prints game dates with them.
 * Loading and changing the language take the same path, and the first preferred language decides.
 * Arabic and Thai have rules of their own; other languages use their culture's long date patterns.
 */
#include "ui/dates/DateFormatter.h"

#include <chrono>
#include <utility>

#include "util/localization/LocalizationConfig.h"

namespace GameView {

// Twelve month names and an empty last entry that fills the thirteenth slot of the array.
const std::array<std::string, 13> DateFormatter::ThaiMonthsNames{
    "มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน",   "พฤษภาคม", "มิถุนายน", "กรกฎาคม",
    "สิงหาคม", "กันยายน",  "ตุลาคม", "พฤศจิกายน", "ธันวาคม",  ""};

DateFormatter::DateFormatter() : m_CultureInfo(platform::Culture::Current()), m_Format(DefaultFormat) {}

void DateFormatter::OnLoaded(const std::vector<std::string>& preferredLanguages) {
    UpdateFormat(preferredLanguages);
}

void DateFormatter::OnChanged(const std::vector<std::string>& preferredLanguages) {
    UpdateFormat(preferredLanguages);
}

void DateFormatter::UpdateFormat(const std::vector<std::string>& preferredLanguages) {
    // No language at all keeps what is shown now.
    if (!preferredLanguages.empty()) {
        UpdateFormat(preferredLanguages.front());
    }
}

void DateFormatter::UpdateFormat(std::string_view language) {
    // Arabic skips the pattern search: English culture with a numeric format, so 5 March 2024
    // prints as "05/03/2024".
    if (language == ArabicLanguageCode) {
        m_CultureInfo = platform::Culture::Get(EnglishLanguageCode);
        m_Format = ArabicFormat;
        return;
    }
    std::shared_ptr<const platform::Culture> culture =
        platform::Culture::Get(ProjectConfig::LocalizationConfig::GetLanguageCultureInfo(language));
    if (language == ThaiLanguageCode) {
        // The culture is const, so the Thai names come with another culture object that replaces
        // this pointer.
        culture = culture->WithMonthNames(ThaiMonthsNames, ThaiMonthsNames);
    }
    m_CultureInfo = std::move(culture);
    // Reads the patterns through the member because the local pointer is empty after the move.
    m_Format = ChooseFormat(m_CultureInfo->LongDatePatterns());
}

std::string DateFormatter::ChooseFormat(const std::vector<std::string>& longDatePatterns) {
    const std::string* firstWithoutWeekday = nullptr;
    for (const std::string& pattern : longDatePatterns) {
        // "ddd" is also found inside "dddd", so short and full weekday names are both skipped,
        // while "d" and "dd" pass.
        if (pattern.find("ddd") != std::string::npos) {
            continue;
        }
        if (pattern.find("yyyy") != std::string::npos) {
            return pattern;
        }
        if (firstWithoutWeekday == nullptr) {
            // Remembered only as a fallback: with "d MMMM yy" before "d MMMM yyyy", the search
            // goes on and returns the second.
            firstWithoutWeekday = &pattern;
        }
    }
    return firstWithoutWeekday ? *firstWithoutWeekday : std::string(DefaultFormat);
}

std::string DateFormatter::Print(GameCore::GameDate date) const {
    // Midnight of the date as a local day, with no time zone conversion that could shift it.
    const platform::DateTime time{std::chrono::local_days(date).time_since_epoch()};
    return m_CultureInfo->FormatDate(time, m_Format);
}

}  // namespace GameView

#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A length of time in ticks of 100 ns, the resolution time-span formats print.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A calendar date and time of day without a time zone.
using DateTime = std::chrono::local_time<TimeSpan>;

// The prefix and suffix written around a number for one kind of format (plain numbers,
// percentages, currency), with the culture's symbols already in place.
struct NumberAffixes {
    std::string PositivePrefix;
    std::string PositiveSuffix;
    std::string NegativePrefix;
    std::string NegativeSuffix;
};

// Everything a culture knows about writing numbers and dates, as plain text.
struct CultureData {
    std::string Name;

    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    // Digits per group from the decimal point leftwards; the last size repeats. Empty: no groups.
    std::vector<int> GroupSizes = {3};
    std::string NegativeSign = "-";
    std::string PlusSign = "+";
    std::string PercentSymbol = "%";
    std::string PerMilleSymbol = "\u2030";
    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";
    std::string CurrencySymbol = "\u00A4";
    int NumberDecimalDigits = 2;
    int PercentDecimalDigits = 2;
    int CurrencyDecimalDigits = 2;
    NumberAffixes NumberPattern{"", "", "-", ""};
    NumberAffixes PercentPattern{"", " %", "-", " %"};
    NumberAffixes CurrencyPattern{"\u00A4", "", "(\u00A4", ")"};

    // Date patterns in the custom date-format notation (d, dd, ddd, dddd, M ... MMMM, yyyy, HH, tt).
    std::vector<std::string> LongDatePatterns = {"dddd, dd MMMM yyyy"};
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string LongTimePattern = "HH:mm:ss";
    std::string ShortTimePattern = "HH:mm";
    std::string MonthDayPattern = "MMMM dd";
    std::string YearMonthPattern = "yyyy MMMM";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";
    std::string EraName = "A.D.";
    // Thirteen entries each, the last one empty, January first.
    std::array<std::string, 13> MonthNames;
    std::array<std::string, 13> MonthGenitiveNames;
    std::array<std::string, 13> AbbreviatedMonthNames;
    std::array<std::string, 13> AbbreviatedMonthGenitiveNames;
    // Sunday first.
    std::array<std::string, 7> DayNames;
    std::array<std::string, 7> AbbreviatedDayNames;
};

// The number, date and text conventions of one culture, read from the platform's culture data.
// Immutable and shared: every lookup of the same name gives the same object. Formatting never
// throws: an unknown or malformed format specifier falls back to the general form.
class Culture final {
public:
    struct Icu;  // the platform objects behind casing and plural rules

    // The culture for a name such as "en", "pt-BR" or "zh-Hant" (letter case ignored). An empty
    // name is the invariant culture; a name the platform has no data for gives the invariant
    // culture with a warning.
    static std::shared_ptr<const Culture> Get(std::string_view name);
    // Fixed conventions for machine-readable text: "." decimal point, "," groups, English names.
    static std::shared_ptr<const Culture> Invariant();
    // The culture of the user's environment (the invariant culture when it names none).
    static std::shared_ptr<const Culture> Current();

    Culture(CultureData data, std::shared_ptr<const Icu> icu);

    const CultureData& Data() const { return m_Data; }
    const std::string& Name() const { return m_Data.Name; }
    bool IsInvariant() const { return m_Data.Name.empty(); }
    const std::string& DecimalSeparator() const { return m_Data.DecimalSeparator; }
    const std::string& GroupSeparator() const { return m_Data.GroupSeparator; }
    const std::vector<std::string>& LongDatePatterns() const { return m_Data.LongDatePatterns; }
    const std::array<std::string, 13>& MonthNames() const { return m_Data.MonthNames; }
    const std::array<std::string, 13>& MonthGenitiveNames() const { return m_Data.MonthGenitiveNames; }

    // Numbers with a standard format specifier (C, D, E, F, G, N, P, R, X, each with an optional precision of
    // up to two digits) or a custom pattern ("0.00", "#,##0", "+#0.#;-#0.#", "0%").
    std::string FormatNumber(double value, std::string_view specifier) const;
    std::string FormatNumber(float value, std::string_view specifier) const;
    std::string FormatNumber(std::int64_t value, std::string_view specifier) const;
    std::string FormatNumber(std::uint64_t value, std::string_view specifier) const;
    // Standard format specifiers c, g, G or a custom pattern such as "hh\:mm\:ss" or "d\:hh\:mm\:ss".
    std::string FormatTimeSpan(TimeSpan value, std::string_view specifier) const;
    // Standard format specifiers (d, D, f, F, g, G, M, o, s, t, T, u, Y) or a custom pattern ("d MMM, yyyy").
    std::string FormatDate(DateTime value, std::string_view specifier) const;

    // A copy whose month names (plain and genitive, up to thirteen each) are replaced.
    std::shared_ptr<const Culture> WithMonthNames(std::span<const std::string> names,
                                                  std::span<const std::string> genitiveNames) const;

    // Culture-sensitive case mapping of UTF-8 text ("i" becomes a dotted capital in Turkish).
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    // The plural category of a count in this culture's rules: "zero", "one", "two", "few",
    // "many" or "other".
    std::string PluralCategory(double count) const;

private:
    CultureData m_Data;
    std::shared_ptr<const Icu> m_Icu;
};

}  // namespace platform

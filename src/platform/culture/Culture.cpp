/*
 * Builds the names, symbols and patterns the game formats with from ICU's locale data, and does
 * case mapping and plural selection by locale. A lookup by name goes through a cache to the
 * loader, which starts from fixed English data and overwrites what ICU can supply, numbers first
 * and dates after. ICU's number and date patterns are taken apart and rewritten here, not handed
 * on as they are. Unknown names and unusable system locales end in one shared invariant culture.
 * The cultures handed out are const and shared, so a changed one is made as a copy.
 */
#include "platform/culture/Culture.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/Log.h"

namespace platform {

// The ICU objects a culture needs after loading. PluralRules may be null when ICU could not make
// the rules, and PluralCategory checks for that.
struct Culture::Icu {
    icu::Locale Locale;
    std::unique_ptr<icu::PluralRules> PluralRules;
};

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::string LowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // tolower is undefined for negative values other than EOF, so a char is made unsigned
        // first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Serves both as the invariant culture and as the base that a loaded culture overwrites, so a
// field ICU cannot fill keeps its value from here. The month arrays have a thirteenth, empty slot,
// and the weekdays start with Sunday, the order in which ReadDates copies them.
CultureData InvariantData() {
    CultureData data;
    data.MonthNames = {"January", "February",  "March",   "April",    "May",      "June", "July",
                       "August",  "September", "October", "November", "December", ""};
    data.MonthGenitiveNames = data.MonthNames;
    data.AbbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                  "Aug", "Sep", "Oct", "Nov", "Dec", ""};
    data.AbbreviatedMonthGenitiveNames = data.AbbreviatedMonthNames;
    data.DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    data.AbbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return data;
}

std::shared_ptr<const Culture::Icu> RootIcu() {
    auto icu = std::make_shared<Culture::Icu>();
    icu->Locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu->PluralRules.reset(icu::PluralRules::forLocale(icu->Locale, status));
    // A failure leaves null rules, which PluralCategory answers with "other".
    if (U_FAILURE(status)) {
        icu->PluralRules.reset();
    }
    return icu;
}

// --- number patterns -----------------------------------------------------------------------

struct Symbols {
    // ReadNumbers fills these by position, so a change in their order must be made there too.
    std::string Minus, Plus, Percent, PerMille, Currency;
};

// Reads one affix of a number pattern: quoted text is literal, the pattern's symbols become the
// culture's own.
std::string ReadAffix(std::u16string_view part, const Symbols& symbols) {
    std::string result;
    icu::UnicodeString literal;
    // Literal characters are gathered as UTF-16 and converted together, so a surrogate pair is not
    // split. They must be written out before each symbol to keep the order of the pattern.
    auto flush = [&] {
        result += ToUtf8(literal);
        literal.remove();
    };
    for (std::size_t i = 0; i < part.size(); ++i) {
        char16_t c = part[i];
        if (c == u'\'') {
            // Two quotes in a row outside quoted text stand for one apostrophe.
            if (i + 1 < part.size() && part[i + 1] == u'\'') {
                literal.append(u'\'');
                ++i;
                continue;
            }
            // Stops on the closing quote, which the outer loop's increment then passes. A quote
            // that is never closed takes the rest of the affix as literal text.
            for (++i; i < part.size() && part[i] != u'\''; ++i) {
                literal.append(part[i]);
            }
            continue;
        }
        const std::string* symbol = nullptr;
        switch (c) {
            case u'-':
                symbol = &symbols.Minus;
                break;
            case u'+':
                symbol = &symbols.Plus;
                break;
            case u'%':
                symbol = &symbols.Percent;
                break;
            case u'\u2030':
                symbol = &symbols.PerMille;
                break;
            case u'\u00A4':
                // A run of currency signs is one placeholder whose length picks the form in ICU.
                // Here the whole run becomes the one symbol, so two signs in a row do not print it
                // twice.
                while (i + 1 < part.size() && part[i + 1] == u'\u00A4') {
                    ++i;
                }
                symbol = &symbols.Currency;
                break;
            default:
                literal.append(c);
                break;
        }
        if (symbol != nullptr) {
            flush();
            result += *symbol;
        }
    }
    flush();
    return result;
}

// Decides where the number part of a pattern starts and ends. Signs, percent marks, spaces and
// currency signs are left out on purpose, so they stay in the affixes. Digits 1 to 9 can occur in
// a pattern as a rounding step and '@' as a significant digit.
bool IsNumberChar(char16_t c) {
    return c == u'#' || c == u'0' || (c >= u'1' && c <= u'9') || c == u',' || c == u'.' || c == u'@' ||
           c == u'E';
}

// Views into the pattern's own buffer, valid only while that string lives unchanged.
struct PatternParts {
    std::u16string_view Prefix, Number, Suffix;
};

// Splits "prefix number suffix" of one subpattern, skipping quoted text in the affixes.
PatternParts SplitPattern(std::u16string_view pattern) {
    std::size_t start = 0;
    bool quoted = false;
    // For "#,##0.00 ¤" the prefix is empty, the number is "#,##0.00" and the suffix is " ¤". A
    // pattern without a number part ends up wholly in the prefix.
    while (start < pattern.size() && (quoted || !IsNumberChar(pattern[start]))) {
        if (pattern[start] == u'\'') {
            quoted = !quoted;
        }
        ++start;
    }
    std::size_t end = start;
    while (end < pattern.size() && IsNumberChar(pattern[end])) {
        ++end;
    }
    return {pattern.substr(0, start), pattern.substr(start, end - start), pattern.substr(end)};
}

// Cuts at the first semicolon outside quotes: "#,##0.00;(#,##0.00)" gives "#,##0.00" and
// "(#,##0.00)". Without one the second view is empty, which tells ReadAffixes to derive the
// negative form. A doubled quote flips the flag twice and so leaves it as it was.
std::pair<std::u16string_view, std::u16string_view> SplitSubpatterns(std::u16string_view pattern) {
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\'') {
            quoted = !quoted;
        } else if (pattern[i] == u';' && !quoted) {
            return {pattern.substr(0, i), pattern.substr(i + 1)};
        }
    }
    return {pattern, {}};
}

NumberAffixes ReadAffixes(const icu::UnicodeString& pattern, const Symbols& symbols) {
    std::u16string_view text(pattern.getBuffer(), static_cast<std::size_t>(pattern.length()));
    auto [positive, negative] = SplitSubpatterns(text);
    PatternParts pos = SplitPattern(positive);
    NumberAffixes affixes;
    affixes.PositivePrefix = ReadAffix(pos.Prefix, symbols);
    affixes.PositiveSuffix = ReadAffix(pos.Suffix, symbols);
    // With no negative subpattern the minus sign goes before the whole positive prefix:
    // "¤#,##0.00" with "$" and "-" gives "-$". Otherwise just the affixes of the negative
    // subpattern count and its number part is ignored.
    if (negative.empty()) {
        affixes.NegativePrefix = symbols.Minus + affixes.PositivePrefix;
        affixes.NegativeSuffix = affixes.PositiveSuffix;
    } else {
        PatternParts neg = SplitPattern(negative);
        affixes.NegativePrefix = ReadAffix(neg.Prefix, symbols);
        affixes.NegativeSuffix = ReadAffix(neg.Suffix, symbols);
    }
    return affixes;
}

// Returns the group sizes from the decimal point leftwards, or an empty list for no grouping.
// "#,##0.###" is cut to "#,##0" and gives {3}. "#,##,##0.###" is cut to "#,##,##0", with commas at
// 1 and 4, and gives 8 - 4 - 1 = 3 and 4 - 1 - 1 = 2, so {3, 2}.
std::vector<int> ReadGroupSizes(const icu::UnicodeString& pattern) {
    std::u16string_view text(pattern.getBuffer(), static_cast<std::size_t>(pattern.length()));
    std::u16string_view number = SplitPattern(SplitSubpatterns(text).first).Number;
    // find returns npos when there is no decimal point, and min turns that into the full length.
    number = number.substr(0, std::min(number.find(u'.'), number.size()));
    std::size_t last = number.rfind(u',');
    if (last == std::u16string_view::npos) {
        return {};
    }
    std::vector<int> groups{static_cast<int>(number.size() - last - 1)};
    // With the comma at index 0, last - 1 would wrap round to npos and rfind would find the same
    // comma again.
    std::size_t previous = last == 0 ? std::u16string_view::npos : number.rfind(u',', last - 1);
    if (previous != std::u16string_view::npos) {
        int secondary = static_cast<int>(last - previous - 1);
        // A second size equal to the first says nothing new, so one entry stands for equal groups
        // throughout.
        if (secondary > 0 && secondary != groups[0]) {
            groups.push_back(secondary);
        }
    }
    if (groups[0] <= 0) {
        return {};
    }
    return groups;
}

// --- date patterns -------------------------------------------------------------------------

bool IsDateFormatSpecial(char16_t c) {
    switch (c) {
        case u'd':
        case u'f':
        case u'F':
        case u'g':
        case u'h':
        case u'H':
        case u'K':
        case u'm':
        case u'M':
        case u's':
        case u't':
        case u'y':
        case u'z':
        case u':':
        case u'/':
        case u'%':
        case u'\\':
        case u'\'':
        case u'"':
            return true;
        default:
            return false;
    }
}

// Rewrites a platform date pattern into the custom date-format notation the game prints with.
std::string ConvertDatePattern(const icu::UnicodeString& pattern) {
    std::u16string_view text(pattern.getBuffer(), static_cast<std::size_t>(pattern.length()));
    std::string result;
    // Literal text stays as written unless it holds a character the date notation would read
    // as a field; then the whole run is quoted.
    auto literal = [&](std::u16string_view run) {
        if (std::none_of(run.begin(), run.end(), IsDateFormatSpecial)) {
            result += ToUtf8(icu::UnicodeString(run.data(), static_cast<int32_t>(run.size())));
            return;
        }
        icu::UnicodeString quoted(u'\'');
        // Inside the quotes an apostrophe or a backslash needs a backslash before it, or it would
        // end the literal or escape the next character.
        for (char16_t c : run) {
            if (c == u'\'' || c == u'\\') {
                quoted.append(u'\\');
            }
            quoted.append(c);
        }
        quoted.append(u'\'');
        result += ToUtf8(quoted);
    };
    // The header has no increment: each branch moves i past what it has read, and a new branch
    // must do so too or the loop will not end.
    for (std::size_t i = 0; i < text.size();) {
        char16_t c = text[i];
        if (c == u'\'') {
            if (i + 1 < text.size() && text[i + 1] == u'\'') {
                literal(u"'");
                i += 2;
                continue;
            }
            // A missing closing quote makes the rest of the pattern literal; the min below then
            // keeps i from passing the end.
            std::size_t end = text.find(u'\'', i + 1);
            if (end == std::u16string_view::npos) {
                end = text.size();
            }
            literal(text.substr(i + 1, end - i - 1));
            i = std::min(end + 1, text.size());
            continue;
        }
        bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!letter) {
            // Characters that are not letters go through one at a time, so in "HH:mm" just the
            // colon is quoted and the result is HH':'mm, while "dd.MM" stays as it is.
            literal(text.substr(i, 1));
            ++i;
            continue;
        }
        // The length of a run of one letter picks the form of the field, so the run is measured
        // first and read as a whole.
        std::size_t n = 1;
        while (i + n < text.size() && text[i + n] == c) {
            ++n;
        }
        i += n;
        switch (c) {
            case u'G':
                result += "g";
                break;
            case u'y':
            case u'u':
            case u'U':
            case u'r':
            case u'Y':
                // Two letters alone mean a two-digit year; a single "y", common in ICU patterns,
                // gives the full year.
                result += (n == 2) ? "yy" : "yyyy";
                break;
            case u'M':
            case u'L':
                // Five letters ask ICU for the narrow, one-letter month, which is written here as
                // the abbreviated name. One to four letters are copied as they are.
                result += n >= 5 ? "MMM" : std::string(n, 'M');
                break;
            case u'd':
                result += n >= 2 ? "dd" : "d";
                break;
            case u'E':
            case u'c':
            case u'e':
                if ((c == u'c' || c == u'e') && n <= 2) {
                    break;  // numeric weekday: no counterpart
                }
                // Four letters give the full weekday name and other lengths the abbreviated one,
                // so "EEEE" becomes "dddd" and "E" becomes "ddd".
                result += n == 4 ? "dddd" : "ddd";
                break;
            // ICU has two letters for each kind of hour, differing in whether the count starts at
            // 0 or 1. Both are written as the one 12-hour or 24-hour field.
            case u'h':
            case u'K':
                result += n >= 2 ? "hh" : "h";
                break;
            case u'H':
            case u'k':
                result += n >= 2 ? "HH" : "H";
                break;
            case u'm':
                result += n >= 2 ? "mm" : "m";
                break;
            case u's':
                result += n >= 2 ? "ss" : "s";
                break;
            case u'S':
                // At most seven fraction digits are written, however many the pattern asks for.
                result += std::string(std::min<std::size_t>(n, 7), 'f');
                break;
            case u'a':
            case u'b':
            case u'B':
                result += "tt";
                break;
            case u'z':
            case u'Z':
            case u'v':
            case u'V':
            case u'O':
            case u'X':
            case u'x':
                // The various zone forms, names as well as offsets, are all written as the one
                // offset field.
                result += "zzz";
                break;
            default:
                break;  // quarters, week numbers and the like are never printed
        }
    }
    // Fields dropped above can leave stray spaces behind.
    while (!result.empty() && result.back() == ' ') {
        result.pop_back();
    }
    return result;
}

// Gives an empty string both for a null format, since dynamic_cast of null is null, and for one
// that has no pattern. Callers take empty as no value and keep what they had.
std::string PatternOf(const icu::DateFormat* format) {
    auto simple = dynamic_cast<const icu::SimpleDateFormat*>(format);
    if (simple == nullptr) {
        return {};
    }
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return ConvertDatePattern(pattern);
}

std::string DatePattern(icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle,
                        const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, locale));
    return PatternOf(format.get());
}

// A skeleton names the fields wanted, not their order: from "MMMMd" the generator picks the order
// and literals the locale uses. A null generator or a failure gives an empty string.
std::string SkeletonPattern(icu::DateTimePatternGenerator* generator, const char16_t* skeleton) {
    if (generator == nullptr) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status)) {
        return {};
    }
    return ConvertDatePattern(pattern);
}

// The literal between the first two fields of a pattern: "dd.MM.yy" gives ".".
std::string SeparatorOf(const std::string& pattern, std::string_view fields) {
    std::size_t first = pattern.find_first_of(fields);
    if (first == std::string::npos) {
        return {};
    }
    // Skips the rest of the first field by looking for a character other than its letter, so "dd"
    // counts as one field.
    std::size_t end = pattern.find_first_not_of(pattern[first], first);
    if (end == std::string::npos) {
        return {};
    }
    std::size_t next = pattern.find_first_of(fields, end);
    if (next == std::string::npos) {
        return {};
    }
    std::string separator;
    // The pattern is already converted, so its literals may be quoted: in HH':'mm the text between
    // index 2 and 5 is ':' with its quotes, and dropping them leaves the colon alone.
    for (std::size_t i = end; i < next; ++i) {
        if (pattern[i] != '\'') {
            separator += pattern[i];
        }
    }
    return separator;
}

// Copies from index first on, bounded by both arrays. Target slots that ICU has no name for keep
// their old text, so with twelve Gregorian months the thirteenth slot stays empty.
template <std::size_t N>
void CopyNames(std::array<std::string, N>& target, const icu::UnicodeString* names, int32_t count,
               int32_t first) {
    for (std::size_t i = 0; i < N && static_cast<int32_t>(i) + first < count; ++i) {
        target[i] = ToUtf8(names[i + first]);
    }
}

// Expects data to be filled already, since a pattern or name ICU cannot give is left as it was.
// Patterns come before the separators, which are read out of them.
void ReadDates(CultureData& data, const icu::Locale& locale) {
    std::vector<std::string> longPatterns;
    for (auto style : {icu::DateFormat::kFull, icu::DateFormat::kLong}) {
        std::string pattern = DatePattern(style, icu::DateFormat::kNone, locale);
        // The full and the long style can convert to the same text, and the list keeps it once,
        // with the full style first.
        if (!pattern.empty() &&
            std::find(longPatterns.begin(), longPatterns.end(), pattern) == longPatterns.end()) {
            longPatterns.push_back(pattern);
        }
    }
    if (!longPatterns.empty()) {
        data.LongDatePatterns = std::move(longPatterns);
    }
    // Empty means ICU gave nothing, and the earlier value must then survive.
    auto assign = [](std::string& field, std::string value) {
        if (!value.empty()) {
            field = std::move(value);
        }
    };
    assign(data.ShortDatePattern, DatePattern(icu::DateFormat::kShort, icu::DateFormat::kNone, locale));
    assign(data.LongTimePattern, DatePattern(icu::DateFormat::kNone, icu::DateFormat::kMedium, locale));
    assign(data.ShortTimePattern, DatePattern(icu::DateFormat::kNone, icu::DateFormat::kShort, locale));
    // One generator for both: making one reads the locale's whole calendar data.
    UErrorCode generatorStatus = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, generatorStatus));
    if (U_FAILURE(generatorStatus)) {
        generator.reset();
    }
    assign(data.MonthDayPattern, SkeletonPattern(generator.get(), u"MMMMd"));
    assign(data.YearMonthPattern, SkeletonPattern(generator.get(), u"yMMMM"));
    // Reads the short date and long time patterns assigned above, so these two lines must stay
    // after them.
    assign(data.DateSeparator, SeparatorOf(data.ShortDatePattern, "dMy"));
    assign(data.TimeSeparator, SeparatorOf(data.LongTimePattern, "Hhms"));

    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(locale, status);
    // Names keep their earlier values here, but the patterns set above stay.
    if (U_FAILURE(status)) {
        return;
    }
    using Symbols = icu::DateFormatSymbols;
    int32_t count = 0;
    // The standalone form is for a month on its own and the format form for a month inside a date.
    // In languages that inflect month names the latter is the genitive, hence the two sets.
    const icu::UnicodeString* names = symbols.getMonths(count, Symbols::STANDALONE, Symbols::WIDE);
    CopyNames(data.MonthNames, names, count, 0);
    names = symbols.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
    CopyNames(data.MonthGenitiveNames, names, count, 0);
    names = symbols.getMonths(count, Symbols::STANDALONE, Symbols::ABBREVIATED);
    CopyNames(data.AbbreviatedMonthNames, names, count, 0);
    names = symbols.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    CopyNames(data.AbbreviatedMonthGenitiveNames, names, count, 0);
    // Weekday arrays start at index 1 (Sunday).
    names = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::WIDE);
    CopyNames(data.DayNames, names, count, 1);
    names = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    CopyNames(data.AbbreviatedDayNames, names, count, 1);
    names = symbols.getAmPmStrings(count);
    if (count >= 2) {
        data.AMDesignator = ToUtf8(names[0]);
        data.PMDesignator = ToUtf8(names[1]);
    }
    names = symbols.getEras(count);
    if (count >= 2) {
        // Gregorian eras are listed oldest first, so index 1 is the current one.
        data.EraName = ToUtf8(names[1]);
    }
}

std::string Symbol(const icu::DecimalFormatSymbols& symbols,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    return ToUtf8(symbols.getSymbol(which));
}

// A format that is not a DecimalFormat gives an empty pattern, from which the callers get no
// grouping and no affixes but the minus sign.
icu::UnicodeString PatternOf(const icu::NumberFormat* format) {
    icu::UnicodeString pattern;
    if (auto decimal = dynamic_cast<const icu::DecimalFormat*>(format)) {
        decimal->toPattern(pattern);
    }
    return pattern;
}

// The symbols are read first because the affixes are built from them. Each of the three formats is
// then made on its own, and a failure leaves the fields of that format alone as they were.
void ReadNumbers(CultureData& data, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) {
        return;
    }
    using S = icu::DecimalFormatSymbols;
    data.DecimalSeparator = Symbol(symbols, S::kDecimalSeparatorSymbol);
    data.GroupSeparator = Symbol(symbols, S::kGroupingSeparatorSymbol);
    data.NegativeSign = Symbol(symbols, S::kMinusSignSymbol);
    data.PlusSign = Symbol(symbols, S::kPlusSignSymbol);
    data.PercentSymbol = Symbol(symbols, S::kPercentSymbol);
    data.PerMilleSymbol = Symbol(symbols, S::kPerMillSymbol);
    data.NaNSymbol = Symbol(symbols, S::kNaNSymbol);
    data.PositiveInfinitySymbol = Symbol(symbols, S::kInfinitySymbol);
    data.NegativeInfinitySymbol = data.NegativeSign + data.PositiveInfinitySymbol;
    // A language alone names no currency: take the one of its most likely region.
    icu::Locale regional = locale;
    regional.addLikelySubtags(status);
    // ICU calls do nothing when given a status that already holds a failure, so it is reset before
    // each new attempt.
    status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols regionalSymbols(regional, status);
    data.CurrencySymbol = Symbol(U_SUCCESS(status) ? regionalSymbols : symbols, S::kCurrencySymbol);
    status = U_ZERO_ERROR;
    // Built after the currency symbol is known, because the currency affixes contain it.
    Symbols affixSymbols{data.NegativeSign, data.PlusSign, data.PercentSymbol, data.PerMilleSymbol,
                         data.CurrencySymbol};

    std::unique_ptr<icu::NumberFormat> decimal(
        icu::NumberFormat::createInstance(locale, UNUM_DECIMAL, status));
    if (U_SUCCESS(status)) {
        icu::UnicodeString pattern = PatternOf(decimal.get());
        data.GroupSizes = ReadGroupSizes(pattern);
        data.NumberPattern = ReadAffixes(pattern, affixSymbols);
    }
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> percent(
        icu::NumberFormat::createInstance(locale, UNUM_PERCENT, status));
    if (U_SUCCESS(status)) {
        data.PercentPattern = ReadAffixes(PatternOf(percent.get()), affixSymbols);
    }
    status = U_ZERO_ERROR;
    // Made for the regional locale so that it matches the symbol above: "en" becomes the United
    // States and gets two fraction digits, "ja" becomes Japan and gets none.
    std::unique_ptr<icu::NumberFormat> currency(
        icu::NumberFormat::createInstance(regional, UNUM_CURRENCY, status));
    if (U_SUCCESS(status)) {
        data.CurrencyPattern = ReadAffixes(PatternOf(currency.get()), affixSymbols);
        data.CurrencyDecimalDigits = currency->getMaximumFractionDigits();
    }
}

// The platform falls back to another locale when it has no data for a name; a culture is known
// only when the data it found is for the language asked.
bool HasDataFor(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) {
        return false;
    }
    icu::Locale valid = symbols.getLocale(ULOC_VALID_LOCALE, status);
    // Only the language is compared, so a known language with a region ICU has no data for still
    // passes. The root locale would match itself with an empty language and is refused by the last
    // test.
    return U_SUCCESS(status) && std::string_view(valid.getLanguage()) == locale.getLanguage() &&
           std::string_view(locale.getLanguage()) != "";
}

// Does the uncached work behind Get. A tag that ICU cannot parse or has no data for is logged and
// answered with the shared invariant culture, so the result is never null.
std::shared_ptr<const Culture> Load(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || !HasDataFor(locale)) {
        engine::Log::Warning("Culture '" + std::string(name) +
                             "' is not supported, using the invariant culture");
        return Culture::Invariant();
    }
    // Latin digits and the Gregorian calendar everywhere: game dates are Gregorian and digits are
    // the ones the game's fonts and number parsers know.
    icu::Locale dataLocale = locale;
    dataLocale.setKeywordValue("numbers", "latn", status);
    dataLocale.setKeywordValue("calendar", "gregorian", status);
    // Setting the two keywords is best effort: a failure there must not make the next calls fail.
    status = U_ZERO_ERROR;

    CultureData data = InvariantData();
    // Uses ICU's own spelling of the tag, so a culture asked for as "DE-de" is named "de-DE".
    data.Name = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status)) {
        data.Name = std::string(name);
    }
    status = U_ZERO_ERROR;
    ReadNumbers(data, dataLocale);
    ReadDates(data, dataLocale);

    auto icu = std::make_shared<Culture::Icu>();
    // The locale without the added keywords is kept, as case mapping and plural rules need neither
    // digits nor a calendar.
    icu->Locale = locale;
    icu->PluralRules.reset(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status)) {
        icu->PluralRules.reset();
    }
    return std::make_shared<const Culture>(std::move(data), std::move(icu));
}

// Compares with ASCII ranges, so the answer does not depend on the C locale of the process. Both
// bounds are inclusive.
bool IsLetters(std::string_view text, std::size_t least, std::size_t most) {
    return text.size() >= least && text.size() <= most && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

bool IsDigits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::shared_ptr<const Culture> UnusableSystemLocale() {
    // The flag is shared by all callers, so the warning is logged once per process, also when
    // several threads ask at the same time.
    static std::once_flag told;
    std::call_once(
        told, [] { engine::Log::Warning("The system locale is unusable; the invariant culture is used"); });
    return Culture::Invariant();
}

}  // namespace

Culture::Culture(CultureData data, std::shared_ptr<const Icu> icu)
    : m_Data(std::move(data)), m_Icu(std::move(icu)) {
    // With the root objects in place of null, the other methods can use m_Icu without a check.
    if (m_Icu == nullptr) {
        m_Icu = RootIcu();
    }
}

std::shared_ptr<const Culture> Culture::Invariant() {
    // A function-local static is built once, on first use, even with several threads, so each
    // caller gets the same object.
    static const std::shared_ptr<const Culture> invariant =
        std::make_shared<const Culture>(InvariantData(), RootIcu());
    return invariant;
}

std::shared_ptr<const Culture> Culture::Get(std::string_view name) {
    if (name.empty()) {
        return Invariant();
    }
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Culture>, std::less<>> cache;
    std::string key = LowerAscii(name);
    // Held while loading too, so two threads asking for one name load it once. Load must therefore
    // not call Get, which would lock the same mutex again; it calls Invariant, which does not take
    // it.
    std::lock_guard lock(mutex);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The invariant culture returned for an unknown name is cached under that name as well, so
        // its warning is not repeated. Entries are never removed.
        it = cache.emplace(key, Load(name)).first;
    }
    return it->second;
}

std::shared_ptr<const Culture> Culture::Current() {
    const icu::Locale& locale = icu::Locale::getDefault();
    // Only the language, script and region of the environment's locale are used, and only when
    // each has the form of one: ICU can crash on an odd name's keywords (LC_ALL=zhsr_RS@l...),
    // and an environment it cannot read (LC_ALL=thisisnotalocale) gives a locale whose parts
    // are not there.
    const char* languagePart = locale.isBogus() ? nullptr : locale.getLanguage();
    const char* scriptPart = locale.isBogus() ? nullptr : locale.getScript();
    const char* countryPart = locale.isBogus() ? nullptr : locale.getCountry();
    const char* variantPart = locale.isBogus() ? nullptr : locale.getVariant();
    if (languagePart == nullptr || scriptPart == nullptr || countryPart == nullptr ||
        variantPart == nullptr) {
        return UnusableSystemLocale();
    }
    const std::string_view language = languagePart;
    const std::string_view script = scriptPart;
    const std::string_view country = countryPart;
    // ICU reports the plain C locale as en_US_POSIX. That is a normal setting and not a broken
    // one, so it gets the invariant culture without a warning.
    if (language.empty() || std::string_view(variantPart) == "POSIX") {
        return Invariant();
    }
    // A region is either two letters or a three-digit area code such as 419.
    const bool wellFormed = IsLetters(language, 2, 3) && (script.empty() || IsLetters(script, 4, 4)) &&
                            (country.empty() || IsLetters(country, 2, 2) || IsDigits(country, 3));
    if (!wellFormed) {
        return UnusableSystemLocale();
    }
    // Joins the parts that are present: "sr", "Latn" and "RS" give "sr-Latn-RS", while "de" with
    // no script and "DE" gives "de-DE". Variants and keywords are left behind.
    std::string tag(language);
    for (std::string_view part : {script, country}) {
        if (!part.empty()) {
            tag += '-';
            tag += part;
        }
    }
    return Get(tag);
}

// Returns a changed copy that shares the ICU objects; this culture, which the cache may have given
// to others, stays as it is. Slots past the end of a list become empty rather than keeping the old
// name, and surplus names are ignored. The abbreviated names do not change.
std::shared_ptr<const Culture> Culture::WithMonthNames(std::span<const std::string> names,
                                                       std::span<const std::string> genitiveNames) const {
    CultureData data = m_Data;
    for (std::size_t i = 0; i < data.MonthNames.size(); ++i) {
        data.MonthNames[i] = i < names.size() ? names[i] : std::string();
        data.MonthGenitiveNames[i] = i < genitiveNames.size() ? genitiveNames[i] : std::string();
    }
    return std::make_shared<const Culture>(std::move(data), m_Icu);
}

std::string Culture::ToUpper(std::string_view text) const {
    icu::UnicodeString value =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The locale matters: Turkish turns "i" into a dotted capital. The result can also be longer
    // than the input, as "ß" becomes "SS".
    value.toUpper(m_Icu->Locale);
    return ToUtf8(value);
}

std::string Culture::ToLower(std::string_view text) const {
    icu::UnicodeString value =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Follows the locale as ToUpper does, so Turkish turns "I" into a dotless small letter.
    value.toLower(m_Icu->Locale);
    return ToUtf8(value);
}

// Returns the plural category keyword for the count: in English 1 gives "one" and 2 gives "other".
// "other" is the category that exists in each language, which makes it the answer when there are
// no rules.
std::string Culture::PluralCategory(double count) const {
    if (m_Icu->PluralRules == nullptr) {
        return "other";
    }
    return ToUtf8(m_Icu->PluralRules->select(count));
}

}  // namespace platform

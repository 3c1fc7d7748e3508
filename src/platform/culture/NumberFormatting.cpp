/*
 * Formats integers and floating-point numbers as text under a culture's symbols. Each FormatNumber
 * overload turns its value into a Decimal, a sign with decimal digits and a scale, and Format then
 * sends it to a standard specifier or a custom pattern. All rounding and scaling happens on those
 * decimal digits, so binary error can't creep in. NaN and the infinities are answered before this
 * path, as they have no digits.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/culture/Culture.h"

namespace platform {

namespace {

// A number as decimal digits: value = 0.Digits x 10^Scale. Digits carry no leading or trailing
// zeros; zero has no digits.
struct Decimal {
    // May be set on zero too, from -0.0 or after rounding, so the formatters test IsZero as well
    // before they write a sign.
    bool Negative = false;
    std::string Digits;
    // Number of digits before the decimal point; zero or negative for values below 0.1 or just
    // below 1. 1234.5 is "12345" with Scale 4, 0.5 is "5" with Scale 0 and 0.05 is "5" with Scale
    // -1.
    int Scale = 0;

    bool IsZero() const { return Digits.empty(); }
};

// Restores the rule on trailing zeros after the digits change. Scale stays, since it counts from
// the left: "1200" with Scale 4 becomes "12" with Scale 4. Leading zeros are the caller's task.
void Trim(Decimal& d) {
    std::size_t end = d.Digits.find_last_not_of('0');
    d.Digits.resize(end == std::string::npos ? 0 : end + 1);
    if (d.Digits.empty()) {
        d.Scale = 0;
    }
}

// Shortest digits that read back as the same value, so 2.675 rounds like the text it shows.
template <typename T>
Decimal FromFloating(T value) {
    Decimal d;
    // signbit also sees the sign of -0.0, which a comparison with 0 would miss.
    d.Negative = std::signbit(value);
    value = std::fabs(value);
    if (value == 0) {
        return d;
    }
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as this T. 2.675
    // gives "2.675e+00", hence digits "2675" and Scale 1. The output has no terminating null, so
    // its length comes from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.Digits += c;
        }
    }
    // Scientific text has one digit before its point and Decimal has none, hence the + 1.
    d.Scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    std::size_t first = d.Digits.find_first_not_of('0');
    d.Digits.erase(0, first);
    Trim(d);
    return d;
}

// Takes the magnitude apart from the sign so that the lowest int64 fits. 1200 becomes "12" with
// Scale 4.
Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.Negative = negative;
    if (magnitude == 0) {
        return d;
    }
    d.Digits = std::to_string(magnitude);
    d.Scale = static_cast<int>(d.Digits.size());
    Trim(d);
    return d;
}

// Keeps the first `count` digits, rounding half away from zero.
void Round(Decimal& d, long long count) {
    // A negative count means the cut lies at least one place above the first digit, so the value
    // is under a tenth of the last kept unit and becomes zero: 0.004 to one decimal has Scale -2
    // and count -1.
    if (count < 0) {
        d.Digits.clear();
        d.Scale = 0;
        return;
    }
    // Nothing to cut; DigitAt supplies any zeros the caller still wants to print.
    if (static_cast<std::size_t>(count) >= d.Digits.size()) {
        return;
    }
    // count 0 is valid and can still round up: 0.06 to one decimal keeps no digit, but its 6
    // carries into 0.1.
    bool up = d.Digits[static_cast<std::size_t>(count)] >= '5';
    d.Digits.resize(static_cast<std::size_t>(count));
    if (up) {
        std::size_t i = d.Digits.size();
        while (i > 0 && d.Digits[i - 1] == '9') {
            d.Digits[--i] = '0';
        }
        // The carry ran through every kept digit. 996 to two digits goes from "99" to "00" to
        // "100"; the new leading digit raises Scale from 3 to 4, and Trim leaves "1", which is
        // 1000.
        if (i == 0) {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Scale;
        } else {
            ++d.Digits[i - 1];
        }
    }
    Trim(d);
}

// Digits outside the stored range are the zeros that Trim removed or that follow the point: 1200
// stored as "12" reads 0 at index 2, and 0.05 with Scale -1 reads 0 at index -1.
char DigitAt(const Decimal& d, long long index) {
    return index >= 0 && static_cast<std::size_t>(index) < d.Digits.size()
               ? d.Digits[static_cast<std::size_t>(index)]
               : '0';
}

// Tells whether a separator belongs at a place with this many digits to its right. Sizes count
// from the right and the last one repeats: {3} gives 3, 6, 9 and {3, 2} gives 3, 5, 7.
bool IsGroupBoundary(const std::vector<int>& sizes, long long digitsToTheRight) {
    if (sizes.empty() || digitsToTheRight <= 0) {
        return false;
    }
    long long position = 0;
    for (std::size_t i = 0;; ++i) {
        int size = sizes[std::min(i, sizes.size() - 1)];
        // A size of 0 ends the grouping; it also keeps the loop finite, since position must grow
        // on each turn.
        if (size <= 0) {
            return false;
        }
        position += size;
        if (position == digitsToTheRight) {
            return true;
        }
        if (position > digitsToTheRight) {
            return false;
        }
    }
}

std::string Group(const std::string& digits, const CultureData& c) {
    std::string result;
    long long count = static_cast<long long>(digits.size());
    for (long long i = 0; i < count; ++i) {
        result += digits[static_cast<std::size_t>(i)];
        // The last digit has none to its right, so no separator can trail the number.
        if (IsGroupBoundary(c.GroupSizes, count - i - 1)) {
            result += c.GroupSeparator;
        }
    }
    return result;
}

// Integer and fraction digits of a value rounded to `decimals` places.
struct Fixed {
    std::string Integer;
    std::string Fraction;
};

Fixed ToFixed(Decimal& d, int decimals) {
    // Scale plus decimals is the number of significant digits to keep: 2.675 to two decimals keeps
    // 3 and becomes 2.68. Scale must be read again below, as a carry may raise it: 9.99 to one
    // decimal becomes 10.0.
    Round(d, static_cast<long long>(d.Scale) + decimals);
    Fixed f;
    if (d.Scale > 0) {
        for (int i = 0; i < d.Scale; ++i) {
            f.Integer += DigitAt(d, i);
        }
    } else {
        f.Integer = "0";
    }
    for (int i = 0; i < decimals; ++i) {
        f.Fraction += DigitAt(d, static_cast<long long>(d.Scale) + i);
    }
    return f;
}

std::string Join(const Fixed& f, const CultureData& c, bool grouped) {
    std::string result = grouped ? Group(f.Integer, c) : f.Integer;
    if (!f.Fraction.empty()) {
        result += c.DecimalSeparator;
        result += f.Fraction;
    }
    return result;
}

// The sign lives in the affixes, so number must be the bare magnitude or it would be signed twice.
std::string WithAffixes(const std::string& number, bool negative, const NumberAffixes& a) {
    return negative ? a.NegativePrefix + number + a.NegativeSuffix
                    : a.PositivePrefix + number + a.PositiveSuffix;
}

std::string Exponent(int exponent, char letter, bool alwaysSign, int minDigits, const CultureData& c) {
    std::string digits = std::to_string(std::abs(exponent));
    // Pads to the minimum but never cuts: with three digits 5 becomes 005, and a longer exponent
    // stays whole.
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    std::string result(1, letter);
    if (exponent < 0) {
        result += c.NegativeSign;
    } else if (alwaysSign) {
        result += c.PlusSign;
    }
    return result + digits;
}

struct Standard {
    char Letter;
    int Precision;  // -1 when none was given
};

// A letter with up to two digits is a standard format specifier; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view specifier) {
    if (specifier.empty()) {
        return Standard{'G', -1};
    }
    char letter = specifier[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
        return std::nullopt;
    }
    std::string_view digits = specifier.substr(1);
    if (digits.size() > 2) {
        return std::nullopt;
    }
    // Starts at 0 when digits follow, so that "F0" means no decimals while "F" keeps -1 for the
    // culture's default.
    int precision = digits.empty() ? -1 : 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        precision = precision * 10 + (c - '0');
    }
    return Standard{letter, precision};
}

// Integer also decides whether D and X apply; on floating-point values they fall back to the
// general form.
struct Kind {
    bool Integer;
    int GeneralPrecision;  // significant digits after which the general form turns scientific
};

// With shortest set, precision is ignored and all digits are kept. Otherwise the value is rounded
// to precision significant digits, and that number is the limit for positional notation too.
std::string General(Decimal d, int precision, bool shortest, char letter, const Kind& kind,
                    const CultureData& c) {
    int threshold = kind.GeneralPrecision;
    if (!shortest) {
        Round(d, precision);
        threshold = precision;
    }
    bool negative = d.Negative && !d.IsZero();
    std::string body;
    int exponent = d.Scale - 1;
    // A double of 1E15 has exponent 15 and turns scientific, while 123456789012345 with exponent
    // 14 doesn't. 0.0001 stays positional and 0.00001 becomes 1E-05. Integers in the shortest form
    // are written out in full.
    bool scientific =
        !d.IsZero() && (exponent < -4 || (exponent >= threshold && !(kind.Integer && shortest)));
    if (d.IsZero()) {
        body = "0";
    } else if (scientific) {
        body = d.Digits.substr(0, 1);
        if (d.Digits.size() > 1) {
            body += c.DecimalSeparator + d.Digits.substr(1);
        }
        body += Exponent(exponent, letter == 'g' ? 'e' : 'E', true, 2, c);
    } else {
        Fixed f;
        if (d.Scale > 0) {
            for (int i = 0; i < d.Scale; ++i) {
                f.Integer += DigitAt(d, i);
            }
        } else {
            f.Integer = "0";
        }
        for (long long i = std::max(d.Scale, 0); i < static_cast<long long>(d.Digits.size()); ++i) {
            f.Fraction += d.Digits[static_cast<std::size_t>(i)];
        }
        // Adds the zeros between the point and the first digit: 0.05 has Scale -1 and needs one.
        if (d.Scale < 0) {
            f.Fraction.insert(0, static_cast<std::size_t>(-d.Scale), '0');
        }
        body = Join(f, c, false);
    }
    return negative ? c.NegativeSign + body : body;
}

std::string Hex(std::uint64_t value, int precision, bool upper) {
    static constexpr char Lower[] = "0123456789abcdef";
    static constexpr char Upper[] = "0123456789ABCDEF";
    std::string digits;
    // The loop body runs once even for 0, which must print as one digit.
    do {
        digits.insert(digits.begin(), (upper ? Upper : Lower)[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    }
    return digits;
}

// Takes d by value because the cases below round and scale it. rawBits is used by X alone, which
// prints the stored bits and not the magnitude.
std::string FormatStandard(Decimal d, const Standard& s, const Kind& kind, const CultureData& c,
                           std::uint64_t rawBits) {
    // Clearing this bit makes an ASCII letter upper case; ParseStandard lets nothing but letters
    // through.
    char upper = static_cast<char>(s.Letter & ~0x20);
    switch (upper) {
        case 'D':
            if (kind.Integer) {
                // Puts back the zeros that Trim removed: 1200 is "12" with Scale 4, so two are
                // appended.
                std::string digits =
                    d.IsZero()
                        ? "0"
                        : d.Digits + std::string(static_cast<std::size_t>(d.Scale) - d.Digits.size(), '0');
                // Precision counts digits without the sign: -5 under D3 is -005.
                if (s.Precision > static_cast<int>(digits.size())) {
                    digits.insert(0, static_cast<std::size_t>(s.Precision) - digits.size(), '0');
                }
                return d.Negative && !d.IsZero() ? c.NegativeSign + digits : digits;
            }
            break;
        case 'X':
            if (kind.Integer) {
                return Hex(rawBits, s.Precision, s.Letter == 'X');
            }
            break;
        case 'F':
        case 'N': {
            int decimals = s.Precision >= 0 ? s.Precision : c.NumberDecimalDigits;
            Fixed f = ToFixed(d, decimals);
            // Must follow ToFixed, which may have rounded the value to zero.
            bool negative = d.Negative && !d.IsZero();
            if (upper == 'F') {
                return (negative ? c.NegativeSign : std::string()) + Join(f, c, false);
            }
            return WithAffixes(Join(f, c, true), negative, c.NumberPattern);
        }
        case 'P': {
            // Raising Scale by two multiplies by 100 exactly. Zero must keep Scale 0, or ToFixed
            // would print two integer digits for it.
            if (!d.IsZero()) {
                d.Scale += 2;
            }
            Fixed f = ToFixed(d, s.Precision >= 0 ? s.Precision : c.PercentDecimalDigits);
            return WithAffixes(Join(f, c, true), d.Negative && !d.IsZero(), c.PercentPattern);
        }
        case 'C': {
            Fixed f = ToFixed(d, s.Precision >= 0 ? s.Precision : c.CurrencyDecimalDigits);
            return WithAffixes(Join(f, c, true), d.Negative && !d.IsZero(), c.CurrencyPattern);
        }
        case 'E': {
            int precision = s.Precision >= 0 ? s.Precision : 6;
            // One digit stands before the point, hence precision + 1: 1234.5 under E2 keeps 123
            // and prints 1.23E+003.
            Round(d, precision + 1);
            bool negative = d.Negative && !d.IsZero();
            std::string body(1, DigitAt(d, 0));
            if (precision > 0) {
                body += c.DecimalSeparator;
                for (int i = 1; i <= precision; ++i) {
                    body += DigitAt(d, i);
                }
            }
            // Zero has Scale 0, which would give an exponent of -1 without this case.
            body += Exponent(d.IsZero() ? 0 : d.Scale - 1, s.Letter, true, 3, c);
            return negative ? c.NegativeSign + body : body;
        }
        case 'G':
            // G0 counts as G without a precision and goes on to the shortest form.
            if (s.Precision > 0) {
                return General(d, s.Precision, false, s.Letter, kind, c);
            }
            break;
        default:
            break;
    }
    // R, G without precision, and every format specifier that does not apply: the shortest general form.
    return General(d, 0, true, s.Letter == 'g' ? 'g' : 'G', kind, c);
}

// --- custom patterns -----------------------------------------------------------------------

// Splits a custom pattern into its sections at ";" outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view specifier) {
    // The views point into specifier, which must outlive them. At least one section is returned,
    // so sections[0] is always there for the caller.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < specifier.size(); ++i) {
        char ch = specifier[i];
        if (quote != 0) {
            if (ch == quote) {
                quote = 0;
            }
        } else if (ch == '\\') {
            // Skips the escaped character, so an escaped ";" doesn't split.
            ++i;
        } else if (ch == '\'' || ch == '"') {
            // At most two splits are made, so a further ";" stays in the third section and prints
            // as text.
            quote = ch;
        } else if (ch == ';' && sections.size() < 2) {
            sections.push_back(specifier.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(specifier.substr(start));
    return sections;
}

struct Token {
    enum class Type { Literal, Digit, Point, Percent, PerMille, Exponent } Kind;
    std::string Text = {};  // literal text
    bool Zero = false;      // a "0" placeholder
    bool ExponentPlus = false;
    int ExponentDigits = 0;  // zeros after E
    char ExponentLetter = 'E';
};

// What Analyze learns from one section. "#,##0.00" gives DigitCount 6, DecimalPos 4, FirstZero 3,
// LastZero 6 and Grouping, so at least one integer digit and exactly two decimals are printed.
struct Pattern {
    std::vector<Token> Tokens;
    int DigitCount = 0;
    // Number of placeholders before the point. Analyze replaces -1 by DigitCount when there is no
    // point.
    int DecimalPos = -1;
    int FirstZero = -1;  // placeholder index of the first "0"
    int LastZero = -1;   // placeholder index after the last "0"
    bool Grouping = false;
    // Power of ten applied before rounding: +2 for each percent sign, +3 for each per mille sign,
    // -3 for each comma that scales.
    int ScaleAdjust = 0;
    bool Scientific = false;
};

Pattern Analyze(std::string_view section) {
    Pattern p;
    int thousandPos = -1;
    int thousandCount = 0;
    // Appends to a preceding literal, so a run of plain characters becomes one token.
    auto literal = [&](std::string_view text) {
        if (!p.Tokens.empty() && p.Tokens.back().Kind == Token::Type::Literal) {
            p.Tokens.back().Text += text;
        } else {
            p.Tokens.push_back({Token::Type::Literal, std::string(text)});
        }
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        char ch = section[i];
        switch (ch) {
            case '#':
            case '0':
                if (ch == '0') {
                    if (p.FirstZero < 0) {
                        p.FirstZero = p.DigitCount;
                    }
                    p.LastZero = p.DigitCount + 1;
                }
                p.Tokens.push_back({Token::Type::Digit, {}, ch == '0'});
                ++p.DigitCount;
                break;
            case '.':
                // Only the first point counts; later ones vanish from the output.
                if (p.DecimalPos < 0) {
                    p.DecimalPos = p.DigitCount;
                    p.Tokens.push_back({Token::Type::Point});
                }
                break;
            case ',':
                // A comma means grouping or scaling, depending on whether a digit placeholder
                // follows before the point. That isn't known yet, so its position is remembered.
                // Commas before the first placeholder or after the point have no effect.
                if (p.DigitCount > 0 && p.DecimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == p.DigitCount) {
                            ++thousandCount;
                            // Leaves the switch: another comma at the same position only makes the
                            // run longer.
                            break;
                        }
                        // The earlier comma has placeholders after it, so it groups. In "#,##0,"
                        // the first comma groups and the second scales.
                        p.Grouping = true;
                    }
                    thousandPos = p.DigitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                p.ScaleAdjust += 2;
                p.Tokens.push_back({Token::Type::Percent});
                break;
            case '\'':
            case '"': {
                std::size_t end = section.find(ch, i + 1);
                if (end == std::string_view::npos) {
                    // An unclosed quote takes the rest of the section as text.
                    end = section.size();
                }
                literal(section.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < section.size()) {
                    literal(section.substr(++i, 1));
                }
                break;
            case 'E':
            case 'e': {
                // E starts an exponent only when a zero follows, directly or after a sign.
                // Otherwise just the letter becomes text and the next turn reads what comes after
                // it.
                std::size_t j = i + 1;
                bool plus = false;
                if (j < section.size() && (section[j] == '+' || section[j] == '-')) {
                    // A minus acts like no sign at all: negative exponents show theirs in any
                    // case, and only "+" adds one to the others.
                    plus = section[j] == '+';
                    ++j;
                }
                if (j < section.size() && section[j] == '0') {
                    int zeros = 0;
                    while (j < section.size() && section[j] == '0') {
                        ++zeros;
                        ++j;
                    }
                    Token token{Token::Type::Exponent};
                    token.ExponentPlus = plus;
                    token.ExponentDigits = zeros;
                    token.ExponentLetter = ch;
                    p.Tokens.push_back(token);
                    p.Scientific = true;
                    i = j - 1;
                } else {
                    literal(section.substr(i, 1));
                }
                break;
            }
            default:
                // The per mille sign takes several bytes in UTF-8, so it is compared as a whole.
                // Other such characters pass byte by byte and join again in the literal token.
                if (section.substr(i).starts_with("\u2030")) {
                    p.ScaleAdjust += 3;
                    p.Tokens.push_back({Token::Type::PerMille});
                    i += std::string_view("\u2030").size() - 1;
                } else {
                    literal(section.substr(i, 1));
                }
                break;
        }
    }
    // Has to come before the comma test below, which compares with the final DecimalPos.
    if (p.DecimalPos < 0) {
        p.DecimalPos = p.DigitCount;
    }
    if (thousandPos >= 0) {
        // The last commas stood right before the point or the end, so each divides by 1000: "0,,"
        // prints 1234567890 as 1235.
        if (thousandPos == p.DecimalPos) {
            p.ScaleAdjust -= thousandCount * 3;
        } else {
            p.Grouping = true;
        }
    }
    return p;
}

// Formats the magnitude of d with one section; reports whether the printed number is zero.
std::string FormatSection(Decimal d, const Pattern& p, const CultureData& c, bool& printedZero) {
    // Zero must keep Scale 0, or the scaling would give it integer digits.
    if (!d.IsZero()) {
        d.Scale += p.ScaleAdjust;
    }
    int integerPlaces = p.DecimalPos;
    int fractionPlaces = p.DigitCount - p.DecimalPos;
    // Every place from the first "0" to the point is forced, even a "#" in between: "0##" prints
    // at least three digits.
    int minInteger = p.FirstZero >= 0 && p.FirstZero < p.DecimalPos ? p.DecimalPos - p.FirstZero : 0;
    int minFraction = p.LastZero > p.DecimalPos ? p.LastZero - p.DecimalPos : 0;

    std::string integer;
    std::string fraction;
    int exponent = 0;
    if (p.Scientific) {
        // Significant digits fill all placeholders and the exponent makes up the difference: 1234
        // under "00.0E+0" rounds to 123, has exponent 4 - 2 and prints 12.3E+2.
        Round(d, p.DigitCount);
        if (!d.IsZero()) {
            exponent = d.Scale - integerPlaces;
        }
        for (int i = 0; i < integerPlaces; ++i) {
            integer += DigitAt(d, i);
        }
        std::size_t first = integer.find_first_not_of('0');
        // Matters for zero, whose places all read 0: drops those beyond the forced minimum. Other
        // values start with a nonzero digit and lose nothing.
        integer.erase(0, std::min(first, integer.size() - std::min<std::size_t>(integer.size(), minInteger)));
        for (int i = 0; i < fractionPlaces; ++i) {
            fraction += DigitAt(d, integerPlaces + i);
        }
    } else {
        Round(d, static_cast<long long>(d.Scale) + fractionPlaces);
        // Below 1 this adds nothing, so 0.5 under "#.##" prints .5; a leading zero comes only from
        // the forced minimum.
        for (int i = 0; i < d.Scale; ++i) {
            integer += DigitAt(d, i);
        }
        for (int i = 0; i < fractionPlaces; ++i) {
            fraction += DigitAt(d, static_cast<long long>(d.Scale) + i);
        }
    }
    // Drops zeros that only "#" places asked for: 1.5 under "0.0##" stays 1.5.
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (static_cast<int>(integer.size()) < minInteger) {
        integer.insert(0, static_cast<std::size_t>(minInteger) - integer.size(), '0');
    }
    // Taken after rounding, so FormatCustom learns when a small value shows as zero.
    printedZero = d.IsZero();

    std::string result;
    long long length = static_cast<long long>(integer.size());
    int integerSeen = 0;
    int fractionSeen = 0;
    bool afterPoint = false;
    auto emitDigit = [&](long long index) {
        result += integer[static_cast<std::size_t>(index)];
        // Counts the real digits to the right, forced zeros included, not the placeholders: 12
        // under "0,000" prints 0,012 with groups of three.
        if (p.Grouping && IsGroupBoundary(c.GroupSizes, length - index - 1)) {
            result += c.GroupSeparator;
        }
    };
    for (const Token& t : p.Tokens) {
        switch (t.Kind) {
            case Token::Type::Digit:
                if (!afterPoint) {
                    long long fromRight = integerPlaces - 1 - integerSeen;
                    // The first integer placeholder also prints the digits that have no place of
                    // their own, so none is lost: 12345 under "00-00" prints 123-45.
                    if (integerSeen == 0) {
                        for (long long i = 0; i < length - integerPlaces; ++i) {
                            emitDigit(i);
                        }
                    }
                    long long index = length - 1 - fromRight;
                    // Negative when there are more placeholders than digits. Those places print
                    // nothing; forced zeros are already part of integer.
                    if (index >= 0) {
                        emitDigit(index);
                    }
                    ++integerSeen;
                } else {
                    if (fractionSeen < static_cast<int>(fraction.size())) {
                        result += fraction[static_cast<std::size_t>(fractionSeen)];
                    }
                    ++fractionSeen;
                }
                break;
            case Token::Type::Point:
                afterPoint = true;
                // Without a placeholder before the point the integer digits still have to appear:
                // 12.5 under ".00" prints 12.50.
                if (integerPlaces == 0 && length > 0) {
                    for (long long i = 0; i < length; ++i) {
                        emitDigit(i);
                    }
                }
                // No separator without decimals: 5 under "0.##" prints 5.
                if (!fraction.empty()) {
                    result += c.DecimalSeparator;
                }
                break;
            case Token::Type::Percent:
                result += c.PercentSymbol;
                break;
            case Token::Type::PerMille:
                result += c.PerMilleSymbol;
                break;
            case Token::Type::Exponent:
                result += Exponent(exponent, t.ExponentLetter, t.ExponentPlus, t.ExponentDigits, c);
                break;
            case Token::Type::Literal:
                result += t.Text;
                break;
        }
    }
    return result;
}

std::string FormatCustom(const Decimal& d, std::string_view specifier, const CultureData& c) {
    std::vector<std::string_view> sections = Sections(specifier);
    bool negative = d.Negative && !d.IsZero();
    std::string_view section = sections[0];
    bool ownSign = false;  // the section writes its own sign
    // An empty second section counts as absent: the first one is used and gets a minus.
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        ownSign = true;
    } else if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }
    bool printedZero = false;
    std::string result = FormatSection(d, Analyze(section), c, printedZero);
    // A value that rounds to zero takes the zero section after all: 0.001 under "0.0;-0.0;none"
    // prints none. A fresh Decimal is passed so that the section sees an exact zero.
    if (printedZero && !d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        return FormatSection(Decimal{}, Analyze(sections[2]), c, printedZero);
    }
    // The minus goes before the whole text, literals included: -5 under "$0" is -$5. A result that
    // shows as zero gets none.
    if (negative && !ownSign && !printedZero) {
        result.insert(0, c.NegativeSign);
    }
    return result;
}

std::string Format(const Decimal& d, std::string_view specifier, const Kind& kind, const CultureData& c,
                   std::uint64_t rawBits) {
    if (auto standard = ParseStandard(specifier)) {
        return FormatStandard(d, *standard, kind, c, rawBits);
    }
    return FormatCustom(d, specifier, c);
}

template <typename T>
std::optional<std::string> NonFinite(T value, const CultureData& c) {
    // Specifiers don't affect these values. The check must come before FromFloating, which expects
    // digits and an exponent.
    if (std::isnan(value)) {
        return c.NaNSymbol;
    }
    if (std::isinf(value)) {
        return value > 0 ? c.PositiveInfinitySymbol : c.NegativeInfinitySymbol;
    }
    return std::nullopt;
}

}  // namespace

std::string Culture::FormatNumber(double value, std::string_view specifier) const {
    if (auto text = NonFinite(value, m_Data)) {
        return *text;
    }
    return Format(FromFloating(value), specifier, Kind{false, 15}, m_Data, 0);
}

std::string Culture::FormatNumber(float value, std::string_view specifier) const {
    if (auto text = NonFinite(value, m_Data)) {
        return *text;
    }
    // Stays in float, so 0.1f keeps the single digit 1; widened to double it would show digits the
    // float never held.
    return Format(FromFloating(value), specifier, Kind{false, 7}, m_Data, 0);
}

std::string Culture::FormatNumber(std::int64_t value, std::string_view specifier) const {
    // Subtracts in unsigned arithmetic, because negating the lowest int64 as a signed value
    // overflows; here it gives 2^63.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The cast keeps the two's complement bits for X, so -1 prints as sixteen F digits.
    return Format(FromInteger(magnitude, value < 0), specifier, Kind{true, 19}, m_Data,
                  static_cast<std::uint64_t>(value));
}

std::string Culture::FormatNumber(std::uint64_t value, std::string_view specifier) const {
    return Format(FromInteger(value, false), specifier, Kind{true, 20}, m_Data, value);
}

}  // namespace platform

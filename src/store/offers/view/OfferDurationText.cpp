/*
 * Cuts a formatted duration at its first digit and trims the blanks between the number and its
 * unit word.
 */
#include "store/offers/view/OfferDurationText.h"

namespace OffersSystem {

namespace {

// Plain comparisons also take negative char values, such as UTF-8 bytes, which std::isdigit must
// not be given.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

OfferDurationText OfferDurationText::Split(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && !IsDigit(text[start])) {
        ++start;
    }
    // Without a digit, or when empty, the whole text becomes the unit.
    if (start == text.size()) {
        return {"", std::string(text)};
    }
    if (start == 0) {
        std::size_t end = 0;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        std::size_t unit = end;
        while (unit < text.size() && IsBlank(text[unit])) {
            ++unit;
        }
        // "3 days" has end 1 and unit 2, giving "3" and "days".
        return {std::string(text.substr(0, end)), std::string(text.substr(unit))};
    }
    std::size_t unitEnd = start;
    while (unitEnd > 0 && IsBlank(text[unitEnd - 1])) {
        --unitEnd;
    }
    // "Tage: 3" has start 6 and unitEnd 5, giving "3" and "Tage:".
    return {std::string(text.substr(start)), std::string(text.substr(0, unitEnd))};
}

}  // namespace OffersSystem

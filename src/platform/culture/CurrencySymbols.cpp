/*
 * Looks up the symbol for a currency code in ICU's data for a culture and hands back the code
 * itself when the lookup fails or finds nothing.
 */
#include "platform/culture/CurrencySymbols.h"

#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>

namespace platform {

std::string CurrencySymbols::Get(std::string_view code, std::string_view cultureName) {
    // Only three capital letters name a currency; anything else is shown as given.
    if (code.size() != 3 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return std::string(code);
    }
    // The check above leaves only ASCII capitals, so each char widens to the same UTF-16 unit; the
    // final 0 ends the string for ICU.
    UChar isoCode[4] = {static_cast<UChar>(code[0]), static_cast<UChar>(code[1]), static_cast<UChar>(code[2]),
                        0};
    std::string locale(cultureName);
    // ICU's own locale names use underscores: "pt-BR" becomes "pt_BR".
    std::replace(locale.begin(), locale.end(), '-', '_');
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar* name =
        ucurr_getName(isoCode, locale.c_str(), UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || name == nullptr || length == 0) {
        return std::string(code);
    }
    // The name's memory belongs to ICU, so the caller gets a UTF-8 copy.
    std::string symbol;
    icu::UnicodeString(name, length).toUTF8String(symbol);
    return symbol;
}

}  // namespace platform

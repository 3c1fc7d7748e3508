/*
 * Splits the specifier into noun variants, picks one by the count and joins it with the number.
 * The number of variants alone decides which plural rule applies. Spaces in the variants are kept,
 * so " day" brings its own gap after the count.
 */
#include "util/text/PluralNounFormatter.h"

#include <vector>

#include "util/text/PluralNoun.h"

namespace TextUtils {

// The last two digits are tested first because the teens ignore their last digit: 111 gives 11 and
// takes the plural genitive, while 21 goes by its 1 and 102 by its 2.
PluralNounFormatter::RussianPluralNounForm PluralNounFormatter::GetRussianForm(std::uint32_t count) {
    std::uint32_t units = count % 10;
    std::uint32_t tens = count % 100;
    if ((tens >= 10 && tens <= 19) || units == 0 || units >= 5) {
        return RussianPluralNounForm::PluralGenitive;
    }
    return units == 1 ? RussianPluralNounForm::SingleNominative : RussianPluralNounForm::SingleGenitive;
}

std::string PluralNounFormatter::Format(std::string_view specifier, const FormatArg& arg,
                                        const IFormatProvider* provider) const {
    const PluralNoun* noun = arg.As<PluralNoun>();
    // An argument of another type, or a null one, gives an empty string, not an error.
    if (noun == nullptr) {
        return {};
    }
    bool placeholderMode = !specifier.empty() && specifier.front() == PlaceholderModeMarker;
    if (placeholderMode) {
        specifier.remove_prefix(1);
    }
    std::vector<std::string_view> variants;
    // An empty specifier must give no variants. Once the loop runs, empty pieces count: ",s"
    // yields "" and "s".
    if (!specifier.empty()) {
        std::size_t start = 0;
        while (true) {
            std::size_t comma = specifier.find(',', start);
            variants.push_back(
                specifier.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    const std::uint32_t n = noun->Value;
    std::string_view variant;
    switch (variants.size()) {
        case 1:
            variant = variants[0];
            break;
        case 2:
            variant = variants[n == 1 ? 0 : 1];
            break;
        case 3:
            // The enum values serve as indexes, so their order must match the order of the
            // variants.
            variant = variants[static_cast<std::size_t>(GetRussianForm(n))];
            break;
        case 4:
            // Only exactly 1 takes the first variant; 21 has the singular form too but lands on
            // index 1.
            variant = n == 1 ? variants[0] : variants[1 + static_cast<std::size_t>(GetRussianForm(n))];
            break;
        // With no variants or more than four the variant stays empty, leaving the bare count, or
        // nothing in placeholder mode.
        default:
            break;
    }
    const std::string count = std::to_string(n);
    if (!placeholderMode) {
        return count + std::string(variant);
    }
    std::string result;
    for (char c : variant) {
        if (c == Placeholder) {
            result += count;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace TextUtils

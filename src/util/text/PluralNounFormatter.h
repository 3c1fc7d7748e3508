#pragma once

#include <string>
#include <string_view>

#include "util/text/ICustomFormatter.h"
#include "util/text/IFormatProvider.h"

namespace TextUtils {

// Prints a PluralNoun with the variant its count selects. The format specifier lists the variants split at
// ",": one variant always; two the English way (singular for 1); three the Russian way (singular
// nominative, singular genitive, plural genitive); four a singular for exactly 1 then the three
// Russian forms. The count is written before the variant, or, when the format specifier starts with "^", in
// place of every "_" of the variant.
class PluralNounFormatter final : public ICustomFormatter {
public:
    static constexpr char PlaceholderModeMarker = '^';
    static constexpr char Placeholder = '_';

    enum class EnglishPluralNounForm { Single = 0, Plural = 1 };
    enum class RussianPluralNounForm { SingleNominative = 0, SingleGenitive = 1, PluralGenitive = 2 };

    std::string Format(std::string_view specifier, const FormatArg& arg,
                       const IFormatProvider* provider) const override;

    static RussianPluralNounForm GetRussianForm(std::uint32_t count);
};

}  // namespace TextUtils

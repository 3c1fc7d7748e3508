#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "values/BigNumber.h"
#include "values/text/BigNumberShortener.h"

namespace TextUtils {

// Prints amounts for the player: the same text in every language ("12.34K" in German too).
// The format specifier is the text after ":" in a placeholder: "+" writes a plus before values above
// zero, "+0" also before zero, ".n" asks for n digits after the point; other characters are ignored.
class BigNumberFormatter {
public:
    enum class PlusMode { Idle = 0, Positive = 1, PositiveAndZero = 2 };

    static constexpr std::string_view DefaultSuffixes = "KMBT";
    static constexpr std::uint32_t DefaultDigitsCountAfterPoint = 2;
    static constexpr std::uint32_t DefaultMaxUncutDigitsCount = 3;

    BigNumberFormatter(std::shared_ptr<const INumberShorteningModel> model,
                       std::uint32_t digitsCountAfterPoint, std::uint32_t maxUncutDigitsCount);

    // The game's formatter: K, M, B, T, then "aa" from 10^15 on; 2 digits after the point; values
    // below 10000 in full.
    static BigNumberFormatter CreateDefault();

    std::string Format(std::string_view format, ProjectUtils::BigNumber value) const;

    // The parts of a format specifier, as Format reads them.
    static PlusMode ReadPlusMode(std::string_view format);
    std::uint32_t ReadDigitsCountAfterPoint(std::string_view format) const;

private:
    BigNumberShortener m_Shortener;
};

}  // namespace TextUtils

/*
 * Names each group of three digits with a pair of letters, counting like a two-digit number in
 * base 26.
 */
#include "values/text/ABNumberShorteningModel.h"

#include <cstdint>

#include "values/text/ShortenNumber.h"

namespace TextUtils {

ShortenNumber::CuttedPart ABNumberShorteningModel::Shorten(std::uint32_t power) const {
    ShortenNumber::CuttedPart cut;
    if (power < DigitsPerGroup) {
        return cut;
    }
    // Power 84 gives index 27, so "b" and then "b".
    const std::uint32_t index = power / DigitsPerGroup - 1;
    cut.suffix.push_back(static_cast<char>(FirstSymbol + index / SymbolsCount));
    cut.suffix.push_back(static_cast<char>(FirstSymbol + index % SymbolsCount));
    cut.digitsCount = DigitsPerGroup * (power / DigitsPerGroup);
    return cut;
}

}  // namespace TextUtils

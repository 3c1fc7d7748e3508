#pragma once

#include <cstdint>

#include "values/text/INumberShorteningModel.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

// Two letters per group of three digits: "aa" for 10^3, "ab" for 10^6, ... "az", "ba", ...
class ABNumberShorteningModel : public INumberShorteningModel {
public:
    static constexpr std::uint32_t DigitsPerGroup = 3;
    static constexpr char FirstSymbol = 'a';
    static constexpr char LastSymbol = 'z';
    static constexpr std::uint32_t SymbolsCount = 26;

    ShortenNumber::CuttedPart Shorten(std::uint32_t power) const override;
};

}  // namespace TextUtils

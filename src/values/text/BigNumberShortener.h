#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "values/BigNumber.h"
#include "values/text/INumberShorteningModel.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

// Splits an amount into integer part, truncated fraction and suffix. Nothing is rounded: 12.349
// gives 12.34 and 999999.999 gives 999.99K. Values up to the greatest uncut power print in full.
// The digits are those of the shortest decimal text of the double, so 0.29 prints 0.29.
class BigNumberShortener {
public:
    // More digits after the point than this do not fit the 32-bit fraction.
    static constexpr std::uint32_t MaxDigitsAfterPoint = 9;

    BigNumberShortener(std::shared_ptr<const INumberShorteningModel> model,
                       std::uint32_t digitsCountAfterPoint, std::uint32_t maxUncutDigitsCount);

    ShortenNumber Shorten(ProjectUtils::BigNumber value) const {
        return Shorten(value, m_DigitsCountAfterPoint);
    }
    ShortenNumber Shorten(ProjectUtils::BigNumber value, std::uint32_t digitsCountAfterPoint) const;
    std::string Print(ProjectUtils::BigNumber value) const { return Print(value, m_DigitsCountAfterPoint); }
    // NaN prints "NaN" and the infinities "Infinity" and "-Infinity".
    std::string Print(ProjectUtils::BigNumber value, std::uint32_t digitsCountAfterPoint) const;

    std::uint32_t DigitsCountAfterPoint() const { return m_DigitsCountAfterPoint; }

private:
    std::shared_ptr<const INumberShorteningModel> m_Model;
    std::uint32_t m_DigitsCountAfterPoint;
    std::uint32_t m_maxUncutDigitsCount;
};

}  // namespace TextUtils

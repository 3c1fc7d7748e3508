/*
 * Takes the sign off a big number and hands the magnitude, as a double, to MagnitudeShortener,
 * which fills in the digits and the suffix. Print turns away NaN and the infinities beforehand,
 * because the shared core returns early for them and would leave an integer part of 0.
 */
#include "values/text/BigNumberShortener.h"

#include <cstdint>
#include <memory>
#include <string>

#include "values/Assert.h"
#include "values/BigNumber.h"
#include "values/text/INumberShorteningModel.h"
#include "values/text/MagnitudeShortener.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

BigNumberShortener::BigNumberShortener(std::shared_ptr<const INumberShorteningModel> model,
                                       std::uint32_t digitsCountAfterPoint, std::uint32_t maxUncutDigitsCount)
    : m_Model(std::move(model)),
      m_DigitsCountAfterPoint(digitsCountAfterPoint),
      m_maxUncutDigitsCount(maxUncutDigitsCount) {
    DebugUtils::Assert::IsNotNull(m_Model);
}

ShortenNumber BigNumberShortener::Shorten(ProjectUtils::BigNumber value,
                                          std::uint32_t digitsCountAfterPoint) const {
    ShortenNumber result;
    if (value < ProjectUtils::BigNumber::Zero) {
        result.sign = -1;
        value = -value;
    }
    // Without a model only the sign is set, so the result prints as 0 or -0.
    if (m_Model) {
        MagnitudeShortener::Shorten(*m_Model, value.ToDouble(), digitsCountAfterPoint, m_maxUncutDigitsCount,
                                    result);
    }
    return result;
}

std::string BigNumberShortener::Print(ProjectUtils::BigNumber value,
                                      std::uint32_t digitsCountAfterPoint) const {
    if (auto text = MagnitudeShortener::PrintNonFinite(value.ToDouble())) {
        return *text;
    }
    return Shorten(value, digitsCountAfterPoint).ToString();
}

}  // namespace TextUtils

/*
 * Shortens a plain double by setting its sign aside and passing the magnitude to
 * MagnitudeShortener with no uncut limit. Print deals with NaN and the infinities before it calls
 * Shorten, which has no digits to give for them.
 */
#include "values/text/NumberShortener.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "values/Assert.h"
#include "values/text/INumberShorteningModel.h"
#include "values/text/MagnitudeShortener.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

NumberShortener::NumberShortener(std::shared_ptr<const INumberShorteningModel> model,
                                 std::uint32_t digitsCountAfterPoint)
    : m_Model(std::move(model)), m_DigitsCountAfterPoint(digitsCountAfterPoint) {
    DebugUtils::Assert::IsNotNull(m_Model);
}

ShortenNumber NumberShortener::Shorten(double value) const {
    ShortenNumber result;
    // Negative zero is not below zero, so it keeps sign 1 and prints as 0.
    if (value < 0) {
        result.sign = -1;
        value = -value;
    }
    if (m_Model) {
        MagnitudeShortener::Shorten(*m_Model, value, m_DigitsCountAfterPoint, std::nullopt, result);
    }
    return result;
}

std::string NumberShortener::Print(double value) const {
    if (auto text = MagnitudeShortener::PrintNonFinite(value)) {
        return *text;
    }
    return Shorten(value).ToString();
}

}  // namespace TextUtils

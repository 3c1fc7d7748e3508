/*
 * Picks suffix letters for a power of ten and reports how many digits they replace.
 */
#include "values/text/ThousandsNumberShorteningModel.h"

#include <cstdint>
#include <string>

#include "values/Assert.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

ThousandsNumberShorteningModel::ThousandsNumberShorteningModel(std::string suffixes)
    : m_Suffixes(std::move(suffixes)) {
    DebugUtils::Assert::IsNotEmpty(m_Suffixes);
}

ShortenNumber::CuttedPart ThousandsNumberShorteningModel::Shorten(std::uint32_t power) const {
    ShortenNumber::CuttedPart cut;
    if (m_Suffixes.empty()) {
        return cut;
    }
    const auto group = static_cast<std::uint32_t>(DigitsPerSuffix * m_Suffixes.size());
    std::uint32_t rest = power;
    // With "KMBT" a group is 12 digits: power 27 gives 27 / 12 = 2 letters T and a rest of 3,
    // which adds K, so "TTK" cuts 27.
    if (power > group) {
        cut.suffix.append(power / group, m_Suffixes.back());
        rest = power % group;
    }
    if (rest >= DigitsPerSuffix) {
        cut.suffix.push_back(m_Suffixes[rest / DigitsPerSuffix - 1]);
        rest %= DigitsPerSuffix;
    }
    // The rest is now 0 to 2, which leaves one to three integer digits.
    cut.digitsCount = power - rest;
    return cut;
}

}  // namespace TextUtils

/*
 * Builds the printed text of a BigNumber from a format specifier. Format reads the plus mode and
 * the digit count from the specifier separately, writes the plus itself and leaves the number,
 * with any minus sign, to the shortener. CreateDefault wires up the suffix models that the
 * shortener asks for its cuts.
 */
#include "values/text/BigNumberFormatter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "values/BigNumber.h"
#include "values/InvariantNumber.h"
#include "values/text/ABNumberShorteningModel.h"
#include "values/text/HybridNumberShorteningModel.h"
#include "values/text/ThousandsNumberShorteningModel.h"

namespace TextUtils {

BigNumberFormatter::BigNumberFormatter(std::shared_ptr<const INumberShorteningModel> model,
                                       std::uint32_t digitsCountAfterPoint, std::uint32_t maxUncutDigitsCount)
    : m_Shortener(std::move(model), digitsCountAfterPoint, maxUncutDigitsCount) {}

BigNumberFormatter BigNumberFormatter::CreateDefault() {
    auto thousands = std::make_shared<ThousandsNumberShorteningModel>(std::string(DefaultSuffixes));
    // One group past the last letter: 3 * 4 + 3 = 15 for "KMBT". "T" thus still covers powers 12
    // to 14 and never has to repeat before the letter pairs take over.
    const auto startPower =
        static_cast<std::uint32_t>(ThousandsNumberShorteningModel::DigitsPerSuffix * DefaultSuffixes.size() +
                                   HybridNumberShorteningModel::DigitsPerGroup);
    auto model = std::make_shared<HybridNumberShorteningModel>(std::move(thousands), startPower,
                                                               std::make_shared<ABNumberShorteningModel>());
    return BigNumberFormatter(std::move(model), DefaultDigitsCountAfterPoint, DefaultMaxUncutDigitsCount);
}

BigNumberFormatter::PlusMode BigNumberFormatter::ReadPlusMode(std::string_view format) {
    const auto plus = format.find('+');
    if (plus == std::string_view::npos) {
        return PlusMode::Idle;
    }
    // Only the first plus counts, and only the character right behind it: "+0" includes zero,
    // while "+.0" does not. The length check comes first because the plus may be the last
    // character.
    return plus + 1 < format.size() && format[plus + 1] == '0' ? PlusMode::PositiveAndZero
                                                               : PlusMode::Positive;
}

std::uint32_t BigNumberFormatter::ReadDigitsCountAfterPoint(std::string_view format) const {
    const auto point = format.find('.');
    std::uint32_t digits = 0;
    if (point != std::string_view::npos &&
        ProjectUtils::InvariantNumber::TryParseUInt32(format.substr(point + 1), digits)) {
        return digits;
    }
    return m_Shortener.DigitsCountAfterPoint();
}

std::string BigNumberFormatter::Format(std::string_view format, ProjectUtils::BigNumber value) const {
    std::string text;
    const PlusMode mode = ReadPlusMode(format);
    // total order: NaN is neither above nor at zero
    if ((mode == PlusMode::PositiveAndZero && value >= ProjectUtils::BigNumber::Zero) ||
        (mode == PlusMode::Positive && value > ProjectUtils::BigNumber::Zero)) {
        text.push_back('+');
    }
    text += m_Shortener.Print(value, ReadDigitsCountAfterPoint(format));
    return text;
}

}  // namespace TextUtils

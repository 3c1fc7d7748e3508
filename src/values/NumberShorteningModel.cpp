/*
 * Turns the decimal power of a number into the suffix to print and the count of digits that suffix
 * replaces. Two models work on their own, one from a string of letters and one from letter pairs;
 * the hybrid one holds two other models and picks between them by power. Shorten is const and
 * keeps nothing between calls.
 */
#include "values/NumberShorteningModel.h"

#include "values/Assert.h"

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
    // Whole runs of the suffix list become repeats of the last letter, which leaves rest at no
    // more than group, so the index below stays inside m_Suffixes. With "KMBT" group is 12, and
    // power 27 gives "TT" and rest 3, then "K".
    if (power > group) {
        cut.suffix.append(power / group, m_Suffixes.back());
        rest = power % group;
    }
    if (rest >= DigitsPerSuffix) {
        cut.suffix.push_back(m_Suffixes[rest / DigitsPerSuffix - 1]);
        rest %= DigitsPerSuffix;
    }
    cut.digitsCount = power - rest;
    return cut;
}

ShortenNumber::CuttedPart ABNumberShorteningModel::Shorten(std::uint32_t power) const {
    ShortenNumber::CuttedPart cut;
    if (power < DigitsPerGroup) {
        return cut;
    }
    const std::uint32_t index = power / DigitsPerGroup - 1;
    cut.suffix.push_back(static_cast<char>(FirstSymbol + index / SymbolsCount));
    cut.suffix.push_back(static_cast<char>(FirstSymbol + index % SymbolsCount));
    cut.digitsCount = DigitsPerGroup * (power / DigitsPerGroup);
    return cut;
}

HybridNumberShorteningModel::HybridNumberShorteningModel(
    std::shared_ptr<const INumberShorteningModel> firstModel, std::uint32_t secondModelStartPower,
    std::shared_ptr<const INumberShorteningModel> secondModel)
    : m_FirstModel(std::move(firstModel)),
      m_SecondModelStartPower(secondModelStartPower),
      m_SecondModel(std::move(secondModel)) {
    DebugUtils::Assert::IsNotNull(m_FirstModel);
    DebugUtils::Assert::IsNotNull(m_SecondModel);
    DebugUtils::Assert::IsTrue(m_SecondModelStartPower >= DigitsPerGroup);
}

ShortenNumber::CuttedPart HybridNumberShorteningModel::Shorten(std::uint32_t power) const {
    if (power < m_SecondModelStartPower) {
        return m_FirstModel ? m_FirstModel->Shorten(power) : ShortenNumber::CuttedPart{};
    }
    if (!m_SecondModel) {
        return {};
    }
    // Shifts the power so that the start power lands on the second model's first group, then
    // shifts the count back. With start 15, power 20 is asked as 8, which ABNumberShorteningModel
    // cuts by 6, giving 18.
    ShortenNumber::CuttedPart cut = m_SecondModel->Shorten(power - m_SecondModelStartPower + DigitsPerGroup);
    cut.digitsCount = m_SecondModelStartPower + cut.digitsCount - DigitsPerGroup;
    return cut;
}

}  // namespace TextUtils

/*
 * Joins two shortening models at a start power and shifts powers so that the second can count from
 * its own first suffix.
 */
#include "values/text/HybridNumberShorteningModel.h"

#include <cstdint>
#include <memory>

#include "values/Assert.h"
#include "values/text/INumberShorteningModel.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

HybridNumberShorteningModel::HybridNumberShorteningModel(
    std::shared_ptr<const INumberShorteningModel> firstModel, std::uint32_t secondModelStartPower,
    std::shared_ptr<const INumberShorteningModel> secondModel)
    : m_FirstModel(std::move(firstModel)),
      m_SecondModelStartPower(secondModelStartPower),
      m_SecondModel(std::move(secondModel)) {
    DebugUtils::Assert::IsNotNull(m_FirstModel);
    DebugUtils::Assert::IsNotNull(m_SecondModel);
    // Keeps the subtraction of DigitsPerGroup in Shorten from going below zero when the second
    // model cuts nothing.
    DebugUtils::Assert::IsTrue(m_SecondModelStartPower >= DigitsPerGroup);
}

ShortenNumber::CuttedPart HybridNumberShorteningModel::Shorten(std::uint32_t power) const {
    if (power < m_SecondModelStartPower) {
        return m_FirstModel ? m_FirstModel->Shorten(power) : ShortenNumber::CuttedPart{};
    }
    if (!m_SecondModel) {
        return {};
    }
    // With a start power of 15, power 16 becomes 4 for the second model; if that cuts 3 digits,
    // the total is 15 + 3 - 3 = 15.
    ShortenNumber::CuttedPart cut = m_SecondModel->Shorten(power - m_SecondModelStartPower + DigitsPerGroup);
    cut.digitsCount = m_SecondModelStartPower + cut.digitsCount - DigitsPerGroup;
    return cut;
}

}  // namespace TextUtils

#pragma once

#include <cstdint>
#include <memory>

#include "values/text/INumberShorteningModel.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

// The first model below a start power, the second one from it on (its first suffix standing for
// 10^startPower).
class HybridNumberShorteningModel : public INumberShorteningModel {
public:
    static constexpr std::uint32_t DigitsPerGroup = 3;

    HybridNumberShorteningModel(std::shared_ptr<const INumberShorteningModel> firstModel,
                                std::uint32_t secondModelStartPower,
                                std::shared_ptr<const INumberShorteningModel> secondModel);
    ShortenNumber::CuttedPart Shorten(std::uint32_t power) const override;

private:
    std::shared_ptr<const INumberShorteningModel> m_FirstModel;
    std::uint32_t m_SecondModelStartPower;
    std::shared_ptr<const INumberShorteningModel> m_SecondModel;
};

}  // namespace TextUtils

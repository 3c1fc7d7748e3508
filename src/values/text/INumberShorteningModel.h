#pragma once

#include <cstdint>

#include "values/text/ShortenNumber.h"

namespace TextUtils {

// Decides how much of a number to cut off and which suffix stands for it.
class INumberShorteningModel {
public:
    virtual ~INumberShorteningModel() = default;
    // `power` is the number of digits of the integer part minus one.
    virtual ShortenNumber::CuttedPart Shorten(std::uint32_t power) const = 0;
};

}  // namespace TextUtils

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "values/text/INumberShorteningModel.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

// The shared core of both shorteners.
class MagnitudeShortener {
public:
    // Cuts a value already made non-negative into `result`. `maxUncutPower` empty sends every value
    // above 1 through the model.
    static void Shorten(const INumberShorteningModel& model, double value, std::uint32_t digits,
                        std::optional<std::uint32_t> maxUncutPower, ShortenNumber& result);
    // "NaN", "Infinity" or "-Infinity"; none for a finite value.
    static std::optional<std::string> PrintNonFinite(double value);
};

}  // namespace TextUtils

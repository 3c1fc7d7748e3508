#pragma once

#include <cstdint>
#include <string>

#include "values/text/INumberShorteningModel.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

// One letter per group of three digits ("KMBT": K for 10^3 ... T for 10^12); past the last letter,
// the last one repeats.
class ThousandsNumberShorteningModel : public INumberShorteningModel {
public:
    static constexpr std::uint32_t DigitsPerSuffix = 3;

    explicit ThousandsNumberShorteningModel(std::string suffixes);
    ShortenNumber::CuttedPart Shorten(std::uint32_t power) const override;
    std::size_t SuffixesCount() const { return m_Suffixes.size(); }

private:
    std::string m_Suffixes;
};

}  // namespace TextUtils

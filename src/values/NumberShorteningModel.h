#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "values/ShortenNumber.h"

namespace TextUtils {

// Decides how much of a number to cut off and which suffix stands for it.
class INumberShorteningModel {
public:
    virtual ~INumberShorteningModel() = default;
    // `power` is the number of digits of the integer part minus one.
    virtual ShortenNumber::CuttedPart Shorten(std::uint32_t power) const = 0;
};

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

// Two letters per group of three digits: "aa" for 10^3, "ab" for 10^6, ... "az", "ba", ...
class ABNumberShorteningModel : public INumberShorteningModel {
public:
    static constexpr std::uint32_t DigitsPerGroup = 3;
    static constexpr char FirstSymbol = 'a';
    static constexpr char LastSymbol = 'z';
    static constexpr std::uint32_t SymbolsCount = 26;

    ShortenNumber::CuttedPart Shorten(std::uint32_t power) const override;
};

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

#pragma once

#include <cstdint>

namespace TextUtils {

// A count printed with the noun form that suits it ("{0: day, days}").
struct PluralNoun {
    static const PluralNoun Zero;

    std::uint32_t Value = 0;

    constexpr PluralNoun() = default;
    constexpr explicit PluralNoun(std::uint32_t value) : Value(value) {}

    friend constexpr bool operator==(PluralNoun, PluralNoun) = default;
};

inline constexpr PluralNoun PluralNoun::Zero{};

}  // namespace TextUtils

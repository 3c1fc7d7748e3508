#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace ProjectUtils {

// A number as T when T can hold it, none when it cannot: a plain cast would wrap a wide or negative
// integer and is undefined for a floating value beyond an integer's range. A floating value goes
// to an integer with its fraction dropped; NaN fits no integer. Floating types hold every finite
// value of their range and the infinities.
template <class T, class From>
requires std::is_arithmetic_v<T> && std::is_arithmetic_v<From> &&
    (!std::is_same_v<T, bool>)&&(!std::is_same_v<From, bool>)std::optional<T> ConvertInRange(From value) {
    if constexpr (std::is_integral_v<T> && std::is_integral_v<From>) {
        if (!std::in_range<T>(value)) {
            return std::nullopt;
        }
        return static_cast<T>(value);
    } else if constexpr (std::is_integral_v<T>) {
        // T's bounds are powers of two, which the floating type holds exactly.
        const long double whole = std::trunc(static_cast<long double>(value));
        const long double upper = std::ldexp(1.0L, std::numeric_limits<T>::digits);
        const long double lower = std::is_signed_v<T> ? -upper : 0.0L;
        if (!(whole >= lower && whole < upper)) {
            return std::nullopt;
        }
        return static_cast<T>(whole);
    } else if constexpr (std::is_floating_point_v<From> && sizeof(From) > sizeof(T)) {
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
        return static_cast<T>(value);
    } else {
        return static_cast<T>(value);
    }
}

}  // namespace ProjectUtils

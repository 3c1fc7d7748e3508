#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ProjectUtils {

// Money and amounts of the whole game: a plain double with a total order, so sorted tables and
// equality behave even for NaN and -0.
class BigNumber {
public:
    static const BigNumber Zero;
    // The one member of a BigNumber's save record.
    static constexpr const char* SaveMember = "Value";

    constexpr BigNumber() = default;
    constexpr explicit BigNumber(double value) : m_Value(value) {}

    // Negative, zero or positive. NaN equals NaN and lies below every other value; 0 equals -0.
    int CompareTo(BigNumber other) const { return CompareTo(other.m_Value); }
    int CompareTo(double other) const;

    BigNumber Abs() const;
    // Halfway values go to the even neighbour.
    BigNumber Round() const;
    BigNumber Ceil() const;
    double Log10() const;
    // Truncated toward zero; NaN and negative values give 0, values from 2^64 up give the maximum.
    std::uint64_t ToUnsignedLong() const;
    constexpr double ToDouble() const { return m_Value; }

    // Equal for values that compare equal (0 and -0, every NaN).
    std::size_t GetHashCode() const;

    friend BigNumber operator+(BigNumber a, BigNumber b) { return BigNumber(a.m_Value + b.m_Value); }
    friend BigNumber operator-(BigNumber a, BigNumber b) { return BigNumber(a.m_Value - b.m_Value); }
    friend BigNumber operator*(BigNumber a, BigNumber b) { return BigNumber(a.m_Value * b.m_Value); }
    friend BigNumber operator/(BigNumber a, BigNumber b) { return BigNumber(a.m_Value / b.m_Value); }
    friend BigNumber operator+(BigNumber a, double b) { return BigNumber(a.m_Value + b); }
    friend BigNumber operator-(BigNumber a, double b) { return BigNumber(a.m_Value - b); }
    friend BigNumber operator*(BigNumber a, double b) { return BigNumber(a.m_Value * b); }
    friend BigNumber operator/(BigNumber a, double b) { return BigNumber(a.m_Value / b); }
    friend BigNumber operator-(BigNumber a) { return BigNumber(-a.m_Value); }

    BigNumber& operator+=(BigNumber other) { return *this = *this + other; }
    BigNumber& operator-=(BigNumber other) { return *this = *this - other; }
    BigNumber& operator*=(BigNumber other) { return *this = *this * other; }
    BigNumber& operator/=(BigNumber other) { return *this = *this / other; }

    friend bool operator==(BigNumber a, BigNumber b) { return a.CompareTo(b) == 0; }
    friend std::weak_ordering operator<=>(BigNumber a, BigNumber b) { return a.CompareTo(b) <=> 0; }
    friend std::weak_ordering operator<=>(BigNumber a, double b) { return a.CompareTo(b) <=> 0; }

private:
    double m_Value = 0;
};

inline constexpr BigNumber BigNumber::Zero{};

static_assert(sizeof(BigNumber) == sizeof(double));

// Save records hold a BigNumber as {"Value": number}. Templates so any JSON library type with the
// usual interface (nlohmann::json, ordered_json) finds them by argument lookup.
template <typename Json>
void to_json(Json& json, const BigNumber& number) {
    json = Json::object();
    json[BigNumber::SaveMember] = number.ToDouble();
}

template <typename Json>
void from_json(const Json& json, BigNumber& number) {
    number = BigNumber(json.at(BigNumber::SaveMember).template get<double>());
}

}  // namespace ProjectUtils

template <>
struct std::hash<ProjectUtils::BigNumber> {
    std::size_t operator()(ProjectUtils::BigNumber number) const { return number.GetHashCode(); }
};

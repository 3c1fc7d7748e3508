/*
 * Gives generic bet code one set of operations for two amount types, fractional-capable coins and
 * unsigned counts. Callers hold an ICalculator reference and need not know which rounding or
 * overflow rule applies. The implementations have no state, and each offers a shared constant
 * instance.
 */
#pragma once

#include <cstdint>

#include "values/BigNumber.h"

namespace GuessCardMiniGame {

// The arithmetic of a bet's amount type.
template <class T>
class ICalculator {
public:
    virtual ~ICalculator() = default;
    virtual T Zero() const = 0;
    // The largest finite amount in both implementations, not a floating-point infinity, so it
    // still compares and converts as an ordinary value.
    virtual T Inf() const = 0;
    virtual T Mult(T value, double multiplier) const = 0;
    virtual double Div(T lhs, T rhs) const = 0;
    virtual T Add(T lhs, T rhs) const = 0;
    virtual T Sub(T lhs, T rhs) const = 0;
};

// Coins: a product is rounded to whole coins, halves to even.
class BigNumberCalculator final : public ICalculator<ProjectUtils::BigNumber> {
public:
    static const BigNumberCalculator Instance;

    ProjectUtils::BigNumber Zero() const override { return ProjectUtils::BigNumber(0); }
    ProjectUtils::BigNumber Inf() const override;
    ProjectUtils::BigNumber Mult(ProjectUtils::BigNumber value, double multiplier) const override {
        return (value * multiplier).Round();
    }
    double Div(ProjectUtils::BigNumber lhs, ProjectUtils::BigNumber rhs) const override {
        return lhs.ToDouble() / rhs.ToDouble();
    }
    ProjectUtils::BigNumber Add(ProjectUtils::BigNumber lhs, ProjectUtils::BigNumber rhs) const override {
        return lhs + rhs;
    }
    // Coins may go below zero here, unlike counts, where Sub stops at 0.
    ProjectUtils::BigNumber Sub(ProjectUtils::BigNumber lhs, ProjectUtils::BigNumber rhs) const override {
        return lhs - rhs;
    }
};

// Stars and tickets: a product is truncated toward zero.
class UIntCalculator final : public ICalculator<std::uint32_t> {
public:
    static const UIntCalculator Instance;

    std::uint32_t Zero() const override { return 0; }
    std::uint32_t Inf() const override { return UINT32_MAX; }
    // 5 times 1.5 is 7.5 and gives 7; results outside the range stop at 0 or UINT32_MAX.
    std::uint32_t Mult(std::uint32_t value, double multiplier) const override;
    // Converted before dividing, so 1 / 2 is 0.5 rather than 0. A zero rhs is not caught: IEEE
    // doubles give infinity, or NaN for 0 / 0.
    double Div(std::uint32_t lhs, std::uint32_t rhs) const override {
        return static_cast<double>(lhs) / static_cast<double>(rhs);
    }
    std::uint32_t Add(std::uint32_t lhs, std::uint32_t rhs) const override;
    std::uint32_t Sub(std::uint32_t lhs, std::uint32_t rhs) const override;
};

}  // namespace GuessCardMiniGame

/*
 * Defines which amounts a bet may take and how it moves between them, behind one interface with
 * three implementations. StepScale computes amounts from a fixed step, PercentageScale takes
 * fractions of a changing maximum, and CombinedScale chooses among separately supplied amounts.
 * The latter two ask their callbacks again on each call, so the same value can have other
 * neighbours once the balance changes. Arithmetic goes through an ICalculator, which the scales
 * keep by reference and which must outlive them.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "minigames/guesscard/Calculators.h"
#include "values/Assert.h"

namespace GuessCardMiniGame {

// The amounts a bet may take.
template <class T>
class IScale {
public:
    virtual ~IScale() = default;
    virtual T GetMinBet() const = 0;
    // Returns a value even when the given one is not on the scale, so callers can pass a stake
    // that no longer fits.
    virtual T GetNearest(T value) const = 0;
    virtual T Increase(T value) const = 0;
    virtual T Decrease(T value) const = 0;
    virtual T GetMaxBet() const = 0;
};

// Whole steps from a minimum, with no upper bound of its own.
template <class T>
class StepScale final : public IScale<T> {
public:
    StepScale(const ICalculator<T>& calculator, T minBet, T step)
        : m_Calculator(calculator), m_MinBet(minBet), m_Step(step) {
        // The step is a divisor in GetNearest(), so it has to be above zero. A minimum of zero is
        // allowed.
        DebugUtils::Assert::IsTrue(step > calculator.Zero());
        DebugUtils::Assert::IsTrue(minBet >= calculator.Zero());
    }

    T GetMinBet() const override { return m_MinBet; }
    // The calculator's infinity stands for "no limit", so a caller has to cap it by the balance
    // before using it as a stake.
    T GetMaxBet() const override { return m_Calculator.Inf(); }
    // With a step of 10, a value of 25 gives a ratio of 2.5 and lands on 20, while 35 gives 3.5
    // and lands on 40.
    T GetNearest(T value) const override {
        // nearbyint rounds halves to even in the default rounding mode.
        return m_Calculator.Mult(m_Step, std::nearbyint(m_Calculator.Div(value, m_Step)));
    }
    // Moves by a step without snapping: 25 becomes 35 when the step is 10.
    T Increase(T value) const override { return m_Calculator.Add(value, m_Step); }
    T Decrease(T value) const override {
        // Stops at zero instead of going negative: with a step of 10, both 7 and 10 give 0, and 12
        // gives 2.
        return value <= m_Step ? m_Calculator.Zero() : m_Calculator.Sub(value, m_Step);
    }

private:
    const ICalculator<T>& m_Calculator;
    T m_MinBet;
    T m_Step;
};

// Fractions of an amount that follows the balance; up to the threshold every step is the whole
// amount.
template <class T>
class PercentageScale final : public IScale<T> {
public:
    PercentageScale(const ICalculator<T>& calculator, std::function<T()> maxValue, std::vector<double> steps,
                    T maxValueWithoutPercentage)
        : m_Calculator(calculator),
          m_MaxValue(std::move(maxValue)),
          m_Steps(std::move(steps)),
          m_MaxValueWithoutPercentage(maxValueWithoutPercentage) {
        DebugUtils::Assert::IsFalse(m_Steps.empty());
        // The order matters later: the first step must be the minimum, the last the maximum, and
        // the searches walk from one end to the other.
        std::sort(m_Steps.begin(), m_Steps.end());
        // If the assertion above lets execution go on, a single step of 1.0 keeps the index
        // m_Steps.size() - 1 valid.
        if (m_Steps.empty()) {
            m_Steps.push_back(1.0);
        }
    }

    T GetMinBet() const override { return GetValue(0); }
    T GetMaxBet() const override { return GetValue(m_Steps.size() - 1); }
    // With amounts 100, 250, 500 and 1000, a value of 375 is 125 away from both 250 and 500 and
    // gives 500. The search stops at 1000, because in ascending order the distance can only grow
    // from there.
    T GetNearest(T value) const override {
        T best = GetValue(0);
        T distance = Distance(best, value);
        for (std::size_t i = 1; i < m_Steps.size(); ++i) {
            const T candidate = GetValue(i);
            const T candidateDistance = Distance(candidate, value);
            if (candidateDistance > distance) {
                break;
            }
            // A tie moves on to the larger step.
            best = candidate;
            distance = candidateDistance;
        }
        return best;
    }
    // Returns the first amount above the value. When none is above, the result is the maximum,
    // which also brings down a stake larger than the current balance allows.
    T Increase(T value) const override {
        for (std::size_t i = 0; i < m_Steps.size(); ++i) {
            const T candidate = GetValue(i);
            if (candidate > value) {
                return candidate;
            }
        }
        return GetMaxBet();
    }
    T Decrease(T value) const override {
        // The test comes before the decrement, so the body sees the last index down to 0 and the
        // unsigned counter is not used after wrapping.
        for (std::size_t i = m_Steps.size(); i-- > 0;) {
            const T candidate = GetValue(i);
            if (candidate < value) {
                return candidate;
            }
        }
        return GetMinBet();
    }

private:
    T GetValue(std::size_t index) const {
        // Read on every call, so one search asks for the maximum several times. With a threshold
        // of 100, a maximum of 80 gives 80 for any index, while 1000 with a step of 0.25 gives
        // 250.
        const T max = m_MaxValue();
        return max <= m_MaxValueWithoutPercentage ? max : m_Calculator.Mult(max, m_Steps[index]);
    }
    // Subtracts the smaller from the larger, so no negative amount arises.
    T Distance(T a, T b) const { return a > b ? m_Calculator.Sub(a, b) : m_Calculator.Sub(b, a); }

    const ICalculator<T>& m_Calculator;
    std::function<T()> m_MaxValue;
    std::vector<double> m_Steps;
    T m_MaxValueWithoutPercentage;
};

// A few amounts, each read anew on every call (fractions of the balance, of the income...); no bet
// takes it today. Ties go to the earlier amount.
template <class T>
class CombinedScale final : public IScale<T> {
public:
    CombinedScale(const ICalculator<T>& calculator, std::vector<std::function<T()>> values)
        : m_Calculator(calculator), m_Values(std::move(values)) {
        DebugUtils::Assert::IsFalse(m_Values.empty());
    }

    T GetMinBet() const override {
        // One snapshot serves the whole call, so the amounts compared all come from the same
        // reading.
        const std::vector<T> values = Values();
        return values.empty() ? m_Calculator.Zero() : *std::min_element(values.begin(), values.end());
    }
    T GetMaxBet() const override {
        const std::vector<T> values = Values();
        return values.empty() ? m_Calculator.Zero() : *std::max_element(values.begin(), values.end());
    }
    T GetNearest(T value) const override {
        return NearestOf(Values(), value, [](const T&) { return true; });
    }
    // The nearest above; without one, the largest not above.
    T Increase(T value) const override {
        const std::vector<T> values = Values();
        const bool anyAbove =
            std::any_of(values.begin(), values.end(), [&](const T& v) { return v > value; });
        // The comparison with anyAbove turns the filter round when nothing is above. For 10, 20
        // and 30, a value of 10 gives 20, and a value of 50 accepts all three and gives 30.
        return NearestOf(values, value, [&](const T& v) { return (v > value) == anyAbove; });
    }
    // The nearest below; without one, the smallest not below.
    T Decrease(T value) const override {
        const std::vector<T> values = Values();
        const bool anyBelow =
            std::any_of(values.begin(), values.end(), [&](const T& v) { return v < value; });
        return NearestOf(values, value, [&](const T& v) { return (v < value) == anyBelow; });
    }

private:
    std::vector<T> Values() const {
        std::vector<T> values;
        values.reserve(m_Values.size());
        for (const auto& value : m_Values) {
            values.push_back(value());
        }
        return values;
    }
    template <class TFilter>
    T NearestOf(const std::vector<T>& values, T value, TFilter&& accepted) const {
        // A separate flag is needed because a distance of zero is a real match and cannot mean
        // "nothing yet". If no candidate is accepted, the result is zero.
        bool found = false;
        T best = m_Calculator.Zero();
        T distance = m_Calculator.Zero();
        for (const T& candidate : values) {
            if (!accepted(candidate)) {
                continue;
            }
            const T candidateDistance =
                candidate > value ? m_Calculator.Sub(candidate, value) : m_Calculator.Sub(value, candidate);
            if (!found || candidateDistance < distance) {
                found = true;
                best = candidate;
                distance = candidateDistance;
            }
        }
        return best;
    }

    const ICalculator<T>& m_Calculator;
    std::vector<std::function<T()>> m_Values;
};

}  // namespace GuessCardMiniGame

/*
 * Holds the current stake of one currency and changes it on request. Moves go through the scale to
 * find a step, then through Limit, which applies the scale's ends and the current maximum. The
 * start and maximum are functions, asked again when needed, so the limits follow a changing
 * balance.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "minigames/guesscard/Calculators.h"
#include "minigames/guesscard/IBet.h"
#include "minigames/guesscard/Scales.h"

namespace GuessCardMiniGame {

// A stake moved along its scale and kept within what the balance allows. It lives in memory only.
template <class T>
class Bet final : public IBet {
public:
    // The bet is zero until the first Reset. Both functions must be callable, since they are
    // invoked without a check.
    Bet(CurrencyType type, const ICalculator<T>& calculator, std::unique_ptr<IScale<T>> scale,
        std::function<T()> startValue, std::function<T()> maxValue)
        : m_Calculator(calculator),
          m_Scale(std::move(scale)),
          m_StartValue(std::move(startValue)),
          m_MaxValue(std::move(maxValue)),
          m_CurrentBet(calculator.Zero()),
          m_Type(type) {}

    CurrencyType Type() const override { return m_Type; }
    bool IsNotZero() const override { return m_CurrentBet > m_Calculator.Zero(); }
    Amount GetValue() const override { return m_CurrentBet; }
    T Value() const { return m_CurrentBet; }
    Amount GetReward() const override {
        // Rounding to whole coins could pay a fraction of a coin back as less than the stake.
        const T doubled = m_Calculator.Mult(m_CurrentBet, 2.0);
        const T exact = m_Calculator.Add(m_CurrentBet, m_CurrentBet);
        // For 0.6 coins the rounded double is 1 and the sum 1.2, so 1.2 is returned; for 7 stars
        // both are 14.
        return doubled < exact ? exact : doubled;
    }
    void Reset() override {
        m_CurrentBet = m_StartValue();
        Update(true);
    }
    // Without forceAlign an off-scale stake, such as one set by Maximize, is kept unless it breaks
    // a limit.
    void Update(bool forceAlign) override {
        if (forceAlign) {
            m_CurrentBet = m_Scale->GetNearest(m_CurrentBet);
        }
        m_CurrentBet = Limit(m_CurrentBet);
    }
    void Increase() override {
        const T candidate = Limit(m_Scale->Increase(m_Scale->GetNearest(m_CurrentBet)));
        // Limit can pull the candidate down to or below the current stake; an increase must never
        // lower it.
        if (candidate > m_CurrentBet) {
            m_CurrentBet = candidate;
        }
    }
    void Decrease() override {
        const T candidate = Limit(m_Scale->Decrease(m_Scale->GetNearest(m_CurrentBet)));
        // Aligning first may round upward, so a candidate that is not lower is dropped.
        if (candidate < m_CurrentBet) {
            m_CurrentBet = candidate;
        }
    }
    void Maximize() override {
        const T max = GetMaxValue();
        if (max > m_CurrentBet) {
            m_CurrentBet = max;
        }
    }

    // Zero means that not even the smallest bet is affordable.
    T GetMaxValue() const {
        const T max = m_MaxValue();
        if (max < m_Scale->GetMinBet()) {
            return m_Calculator.Zero();
        }
        return max > m_Scale->GetMaxBet() ? m_Scale->GetMaxBet() : max;
    }

private:
    T Limit(T value) const {
        const T max = GetMaxValue();
        // With a minimum of 10 and a maximum of 70, 100 becomes 70 and 3 becomes 10. If only 7 is
        // available the maximum is 0, and the second test returns it before the value could be
        // raised to 10.
        if (value > max || max < m_Scale->GetMinBet()) {
            return max;
        }
        return value < m_Scale->GetMinBet() ? m_Scale->GetMinBet() : value;
    }

    // Held by reference, so the calculator must outlive the bet.
    const ICalculator<T>& m_Calculator;
    std::unique_ptr<IScale<T>> m_Scale;
    std::function<T()> m_StartValue;
    std::function<T()> m_MaxValue;
    T m_CurrentBet;
    CurrencyType m_Type;
};

}  // namespace GuessCardMiniGame

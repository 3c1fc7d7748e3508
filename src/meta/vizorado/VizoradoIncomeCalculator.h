/*
 * Turns a tap into whole coins on the balance. AddMoney asks the calculator for the amount, which
 * adds the carried fraction to the present pay, rounds, and doubles the result while the booster
 * runs. The carried fraction is the only state kept here; the pay comes from VizoradoValues and
 * the booster's time from the booster manager.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/items/IBalance.h"
#include "core/speedup/IBoosterTimeManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "meta/vizorado/VizoradoValues.h"
#include "platform/culture/Culture.h"
#include "values/BigNumber.h"

namespace Vizorado {

// The doubled income of the booster "VizoradoX2"; none runs while the boosters are not there.
class Multiplier {
public:
    static constexpr std::string_view BoosterName = "VizoradoX2";

    using Inject = di::Deps<di::Optional<GameView::IBoosterTimeManager>, VizoradoValues>;
    Multiplier(di::Optional<GameView::IBoosterTimeManager> boosters,
               di::Required<const VizoradoValues> values)
        : m_Boosters(std::move(boosters)), m_Values(std::move(values)) {}

    // Without a booster manager the income is single and Start does nothing.
    bool IsActive() const { return m_Boosters && m_Boosters->IsActive(BoosterName); }
    int GetMultiplier() const { return IsActive() ? 2 : 1; }
    // Another start while it runs adds its time to what is left.
    void Start() {
        if (m_Boosters) {
            m_Boosters->AddDuration(BoosterName, m_Values->GetMultiplierTimer(), false);
        }
    }
    platform::TimeSpan GetRemainTime() const {
        return m_Boosters ? m_Boosters->GetTimeRemain(BoosterName) : platform::TimeSpan::zero();
    }

private:
    std::shared_ptr<GameView::IBoosterTimeManager> m_Boosters;
    std::shared_ptr<const VizoradoValues> m_Values;
};

// The coins of one tap: the fraction a tap does not pay is carried to the next.
class VizoradoIncomeCalculator {
public:
    using Inject = di::Deps<Multiplier, VizoradoValues>;
    VizoradoIncomeCalculator(di::Required<const Multiplier> multiplier,
                             di::Required<const VizoradoValues> values)
        : m_Multiplier(std::move(multiplier)), m_Values(std::move(values)) {}

    ProjectUtils::BigNumber Calculate() {
        // At 0.75 a tap the values are 0.75, 0.5, 1.25 and 1, which pay 1, 0, 1 and 1 and carry
        // -0.25, 0.5, 0.25 and 0. Rounding up leaves a negative rest that the next tap makes good,
        // so four taps pay exactly 3.
        const ProjectUtils::BigNumber value = m_Values->GetIncomePerClick() + m_ResidualValue;
        const ProjectUtils::BigNumber paid = value.Round();
        m_ResidualValue = value - paid;
        // Doubled only after the rounding: the carried rest stays in single income, so the booster
        // may start or end between two taps without changing it.
        return paid * static_cast<double>(m_Multiplier->GetMultiplier());
    }
    ProjectUtils::BigNumber GetIncomePerClick() const { return m_Values->GetIncomePerClick(); }
    ProjectUtils::BigNumber GetTotalIncomePerClick() const {
        // The plain rate, neither rounded nor with the carried fraction, so it can differ from
        // what the next tap pays.
        return m_Values->GetIncomePerClick() * static_cast<double>(m_Multiplier->GetMultiplier());
    }
    void Reset(ProjectUtils::BigNumber residual) { m_ResidualValue = residual; }
    ProjectUtils::BigNumber GetResidualValue() const { return m_ResidualValue; }

private:
    std::shared_ptr<const Multiplier> m_Multiplier;
    std::shared_ptr<const VizoradoValues> m_Values;
    ProjectUtils::BigNumber m_ResidualValue;
};

class VizoradoBalanceIncreaser {
public:
    using Inject = di::Deps<GameCore::IBalance, VizoradoIncomeCalculator>;
    VizoradoBalanceIncreaser(di::Required<GameCore::IBalance> balance,
                             di::Required<VizoradoIncomeCalculator> calculator)
        : m_Balance(std::move(balance)), m_Calculator(std::move(calculator)) {}

    void AddMoney() {
        const ProjectUtils::BigNumber amount = m_Calculator->Calculate();
        // A tap can be worth nothing yet, as the first one at 0.5 is; its fraction is already
        // carried, so no coins are lost.
        if (amount > ProjectUtils::BigNumber::Zero) {
            m_Balance->Add(amount);
        }
    }

private:
    std::shared_ptr<GameCore::IBalance> m_Balance;
    std::shared_ptr<VizoradoIncomeCalculator> m_Calculator;
};

}  // namespace Vizorado

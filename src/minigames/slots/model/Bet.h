#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "values/BigNumber.h"

namespace SlotsView {

// The chosen coin bet of the slot machine. Every read clamps it to the limits, which follow the
// player's income and coins live.
class Bet {
public:
    class ILimits {
    public:
        virtual ~ILimits() = default;
        virtual ProjectUtils::BigNumber StartValue() const = 0;
        virtual ProjectUtils::BigNumber MaxValue() const = 0;
        virtual ProjectUtils::BigNumber MinValue() const = 0;
        virtual ProjectUtils::BigNumber Step() const = 0;
    };

    using Inject = di::Deps<ILimits>;

    explicit Bet(di::Required<const ILimits> limits);

    ProjectUtils::BigNumber CurrentValue() const { return ClampValue(m_CurrentValue); }
    ProjectUtils::BigNumber MaxValue() const { return m_Limits->MaxValue(); }
    bool IsMaximized() const { return CurrentValue() == MaxValue(); }
    // The maximum is tested first, so limits whose minimum lies above the maximum give the maximum.
    ProjectUtils::BigNumber ClampValue(ProjectUtils::BigNumber value) const;

    // One step up or down, snapped to a multiple of the step.
    void IncreaseBet() { StepBy(1.0); }
    void DecreaseBet() { StepBy(-1.0); }
    void MaximizeBet() { m_CurrentValue = MaxValue(); }
    void ResetBet() { m_CurrentValue = m_Limits->StartValue(); }

private:
    void StepBy(double steps);

    std::shared_ptr<const ILimits> m_Limits;
    ProjectUtils::BigNumber m_CurrentValue;
};

}  // namespace SlotsView

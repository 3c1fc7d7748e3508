#pragma once

#include <memory>

#include "minigames/slots/model/Bet.h"

namespace SlotsIntegration {

class BetLimitsBase : public SlotsView::Bet::ILimits {
public:
    // The one share for the minimum, the start and the step.
    explicit BetLimitsBase(double stepPercents);
    // 0 <= min < 1, min <= start <= 1, 0 < step < 1.
    BetLimitsBase(double minValuePercents, double startValuePercents, double stepPercents);

    ProjectUtils::BigNumber StartValue() const override { return GetValue(m_StartValuePercents); }
    ProjectUtils::BigNumber MaxValue() const override { return GetValue(1.0); }
    ProjectUtils::BigNumber MinValue() const override { return GetValue(m_MinValuePercents); }
    ProjectUtils::BigNumber Step() const override { return GetValue(m_StepPercents); }

    // The basis times the share, rounded (halves to even); 1 when that is not above 0.
    ProjectUtils::BigNumber GetValue(double percents) const;

protected:
    virtual ProjectUtils::BigNumber EvaluateMaxValue() const = 0;

private:
    double m_MinValuePercents;
    double m_StartValuePercents;
    double m_StepPercents;
};

}  // namespace SlotsIntegration

#pragma once

#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/WelfareType.h"

namespace ProjectUtils::Testing {

// A fixed monthly change of one welfare value, bound beside the game's own: a gain stands for
// the welfare services that do not exist yet, a loss wears a life out in a few months.
class MonthlyGain final : public GameCore::IWelfareDynamic {
public:
    MonthlyGain(GameCore::WelfareType type, double perMonth) : m_Type(type), m_PerMonth(perMonth) {}
    GameCore::WelfareType Type() const override { return m_Type; }
    double GetPerMonthValue() const override { return m_PerMonth; }

private:
    GameCore::WelfareType m_Type;
    double m_PerMonth;
};

}  // namespace ProjectUtils::Testing

#pragma once

#include <memory>
#include <string>

#include "core/payments/IPayment.h"
#include "economy/model/Business.h"

namespace BusinessSystem {

// A business as the payments model sees it: its income per run, every run. A copy of the moment:
// a new life rebuilds the businesses while a payment may still be held.
class BusinessPayment final : public PaymentsSystem::IPayment {
public:
    explicit BusinessPayment(const Business& business)
        : m_Name(business.Key()),
          m_Period(business.GetBalance().IncomeCooldownInGameDays()),
          m_Value(business.GetBalance().Income()) {}

    const std::string& Name() const override { return m_Name; }
    GameCore::GameDate SinceDate() const override { return GameCore::MinGameDate; }
    std::chrono::days Period() const override { return m_Period; }
    ProjectUtils::BigNumber GetValue() const override { return m_Value; }

private:
    std::string m_Name;
    std::chrono::days m_Period;
    ProjectUtils::BigNumber m_Value;
};

}  // namespace BusinessSystem

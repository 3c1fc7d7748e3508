#pragma once

#include <memory>
#include <string>

#include "core/items/IBalance.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/factories/IPaymentRequirementFactory.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// Total: the monthly payment times the periods, plus the one-time payment, or plus one more month
// when there is none. A total of 0 asks nothing.
class PaymentRequirementFactory : public IPaymentRequirementFactory {
public:
    PaymentRequirementFactory(std::shared_ptr<const GameCore::IBalance> balance, std::uint32_t periodsCount);

    RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber oneTimePayment,
                          ProjectUtils::BigNumber paymentPerMonth) const final;
    std::uint32_t PeriodsCount() const { return m_PeriodsCount; }
    static ProjectUtils::BigNumber GetTotalPayment(ProjectUtils::BigNumber oneTimePayment,
                                                   ProjectUtils::BigNumber paymentPerMonth,
                                                   std::uint32_t periodsCount);

protected:
    virtual RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber totalPayment) const;

    std::shared_ptr<const GameCore::IBalance> m_Balance;

private:
    std::uint32_t m_PeriodsCount;
};

}  // namespace ItemsRequirements

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/payments/IPaymentsList.h"
#include "economy/model/BusinessManager.h"

namespace BusinessSystem {

// The income of the businesses a list accepts, in chain order, in the category "Business".
class BaseBusinessIncomeList : public PaymentsSystem::IPaymentsList {
public:
    explicit BaseBusinessIncomeList(std::shared_ptr<const BusinessManager> manager);

    const std::string& Category() const override;
    ProjectUtils::BigNumber GetTotalValue() const override;
    std::vector<PaymentsSystem::PaymentPtr> GetPayments() const override;

protected:
    virtual bool Accepts(const Business& business) const = 0;
    const BusinessManager& Manager() const { return *m_Manager; }

private:
    std::shared_ptr<const BusinessManager> m_Manager;
};

}  // namespace BusinessSystem

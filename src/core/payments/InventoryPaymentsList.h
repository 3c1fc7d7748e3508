#pragma once

#include <memory>
#include <string>

#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/payments/IPayment.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentType.h"

namespace PaymentsSystem {

// Every held item of one category pays (or, for jobs, earns).
class InventoryPaymentsList : public IPaymentsList {
public:
    InventoryPaymentsList(std::shared_ptr<const GameCore::ActivationTime> activationTime,
                          std::shared_ptr<const GameCore::Inventory> inventory, PaymentType type,
                          std::string category);

    PaymentType Type() const override { return m_Type; }
    const std::string& Category() const override { return m_Category; }
    ProjectUtils::BigNumber GetTotalValue() const override;
    std::vector<PaymentPtr> GetPayments() const override;

protected:
    std::shared_ptr<const GameCore::ActivationTime> m_ActivationTime;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Category;
    PaymentType m_Type;
};

}  // namespace PaymentsSystem
